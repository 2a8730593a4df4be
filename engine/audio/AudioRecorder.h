#pragma once
#include "engine/audio/AudioOutput.h"

namespace engine {

// The headless output: plays nothing; observers still hear of every clip.
class AudioRecorder : public AudioOutput {
 public:
  Voice Play(const AudioClip& clip, float volume) override;
  void Stop(Voice) override {}
  void SetVolume(Voice, float) override {}

 private:
  Voice _next = 1;
};

}  // namespace engine
