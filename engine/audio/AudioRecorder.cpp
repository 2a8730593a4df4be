#include "engine/audio/AudioRecorder.h"

#include "engine/host/HostRecord.h"

namespace engine {

AudioOutput::Voice AudioRecorder::Play(const AudioClip& clip, float volume) {
  HostRecord::Main().AddSound(clip.Key(), volume);
  return _next++;
}

}  // namespace engine
