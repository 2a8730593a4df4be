/*
 * Tracks one voice on the main output, with 0 for none, and sends volume and mute changes to it
 * while it is held.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_voice) AudioOutput::Main().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  // The volume itself is kept, so unmuting brings the old level back.
  _mute = mute;
  if (_voice) AudioOutput::Main().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || !_clip) return;
  // Must come before the new voice is stored, or the old sound could no longer be stopped.
  Stop();
  _voice = AudioOutput::Main().Play(*_clip, EffectiveVolume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!IsActiveAndEnabled() || !clip) return;
  // The voice is not kept, so Stop and later volume changes don't reach this sound. Negative
  // scales count as 0, but large ones are not capped: volume 0.5 with scale 3 gives 1.5.
  AudioOutput::Main().Play(*clip, EffectiveVolume(std::max(volumeScale, 0.0f)));
}

void AudioSource::Stop() {
  if (_voice) AudioOutput::Main().Stop(_voice);
  _voice = 0;
}

}  // namespace engine
