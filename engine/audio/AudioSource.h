#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips through AudioOutput::Main(). One sound of its own at a time: Play replaces what this
// source is playing; PlayOneShot layers on top. A source that is inactive or disabled plays nothing.
class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1; applies to the sound playing now
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  void Play();
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  void Stop();

  void OnDisable() override { Stop(); }

 private:
  float EffectiveVolume(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }

  AudioClipPtr _clip;
  float _volume = 1.0f;
  bool _mute = false;
  AudioOutput::Voice _voice = 0;
};

}  // namespace engine
