#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: the sound device in a window, a recorder in headless runs.
class AudioOutput {
 public:
  using Voice = uint64_t;  // one playing sound; 0 means none
  virtual ~AudioOutput() = default;

  virtual Voice Play(const AudioClip& clip, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;

  // The process's output; a Recorder until the host installs another.
  static AudioOutput& Main();
  static void SetMain(std::unique_ptr<AudioOutput> output);
};

}  // namespace engine
