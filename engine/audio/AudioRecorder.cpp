/*
 * Reports each play and numbers voices from 1, as 0 means none.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine {

AudioOutput::Voice AudioRecorder::Play(const AudioClip& clip, float volume) {
  NotifyPlayed(clip, volume);
  return _next++;
}

}  // namespace engine
