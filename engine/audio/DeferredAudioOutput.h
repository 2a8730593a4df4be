#pragma once
#include <functional>
#include <future>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Opens the real output on a worker so that the window and its first frame do not wait for the
// sound device (opening one takes about a tenth of a second). Sounds played before it is open are
// noted in HostRecord and dropped, as when every channel is busy; once open, everything goes to it.
// Without a device (the opener returns null) sounds stay recorded only.
class DeferredAudioOutput : public AudioOutput {
 public:
  using Opener = std::function<std::unique_ptr<AudioOutput>()>;
  explicit DeferredAudioOutput(Opener open);
  // Waits for an opening still under way, then closes the device on this thread.
  ~DeferredAudioOutput() override;

  Voice Play(const AudioClip& clip, float volume) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;

  // Whether the opener has finished (true also when it found no device).
  bool Ready();

 private:
  AudioOutput* Output();

  std::future<std::unique_ptr<AudioOutput>> _opening;
  std::unique_ptr<AudioOutput> _output;
  bool _settled = false;
};

}  // namespace engine
