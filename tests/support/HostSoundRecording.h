#pragma once
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/host/HostRecord.h"

namespace testsupport {

// Records every played clip in HostRecord while alive, as an automation run does.
struct HostSoundRecording {
  engine::AudioOutput::ScopedPlayObserver observer{
      [](const std::string& clip, float volume) { engine::HostRecord::Main().AddSound(clip, volume); }};
};

}  // namespace testsupport
