#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: the sound device in a window, a recorder in headless runs.
class AudioOutput {
 public:
  using Voice = uint64_t;  // one playing sound; 0 means none
  // Told of every clip played, whatever the output; the automation driver records through it.
  using PlayObserver = std::function<void(const std::string& clip, float volume)>;
  virtual ~AudioOutput() = default;

  virtual Voice Play(const AudioClip& clip, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;

  // The process's output; a Recorder until the host installs another.
  static AudioOutput& Main();
  static void SetMain(std::unique_ptr<AudioOutput> output);

  // Watches the plays of every output while alive, then puts back the observer before it. Main
  // thread only.
  class ScopedPlayObserver {
   public:
    explicit ScopedPlayObserver(PlayObserver observer);
    ~ScopedPlayObserver();
    ScopedPlayObserver(const ScopedPlayObserver&) = delete;
    ScopedPlayObserver& operator=(const ScopedPlayObserver&) = delete;

   private:
    PlayObserver _previous;
  };

 protected:
  static void NotifyPlayed(const AudioClip& clip, float volume);
};

}  // namespace engine
