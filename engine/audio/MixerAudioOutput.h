#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

// Plays clips on the sound device through SDL2_mixer (opened with the device). Decoded clips are
// kept by path for the run.
// Observers hear of every play, as with the recorder.
class MixerAudioOutput : public AudioOutput {
 public:
  // Nullptr (and a warning) when there is no usable sound device.
  static std::unique_ptr<MixerAudioOutput> Open();
  ~MixerAudioOutput() override;

  Voice Play(const AudioClip& clip, float volume) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;

 private:
  explicit MixerAudioOutput(const MixerLibrary& mixer) : _mixer(mixer) {}
  Mix_Chunk* Chunk(const AudioClip& clip);
  int ChannelOf(Voice voice) const;

  const MixerLibrary& _mixer;
  std::map<std::string, Mix_Chunk*> _chunks;  // null for files that failed to decode
  std::map<int, Voice> _channelVoice;           // which voice a channel is playing now
  Voice _next = 1;
};

}  // namespace engine
