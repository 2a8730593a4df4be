/*
 * Plays a button's press and hover clips through one audio source whose volume follows the audio
 * system. Construct fetches the source and subscribes to volume changes; until it has run, both
 * play methods return without a sound. OnDestroy ends the subscription.
 */
#include "app/systems/ButtonSounds.h"

#include "app/systems/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace app {

void ButtonSounds::Inject(engine::DiContainer& container) { Construct(container.Resolve<AudioSystem>().get()); }

void ButtonSounds::Construct(AudioSystem* audioSystem) {
  // A second call would add another subscription and lose the id of the first.
  if (_audioSystem) return;
  _audioSystem = audioSystem;
  _audioSource = gameObject().GetOrAddComponent<engine::AudioSource>();
  _subscription = audioSystem->OnSoundsVolumeChanged.Add([this](float volume) { ChangeVolume(volume); });
  // The event reports only later changes, so the present volume is set by hand.
  _audioSource->SetVolume(audioSystem->SoundsVolume());
}

void ButtonSounds::ChangeVolume(float volume) {
  if (_audioSource) _audioSource->SetVolume(volume);
}

void ButtonSounds::PlayPressedSound() {
  if (!_audioSource || !_audioSystem) return;
  if (_audioSource->IsActiveAndEnabled() && _audioSystem->SoundsVolume() > 0.0f) {
    _audioSource->SetClip(pressedSound);
    _audioSource->Play();
  } else {
    _audioSource->SetClip(nullptr);
  }
}

void ButtonSounds::PlayRolloverSound() {
  if (!rolloverSound || !_audioSource || !_audioSystem) return;
  if (_audioSystem->SoundsVolume() > 0.0f) {
    _audioSource->SetClip(rolloverSound);
    _audioSource->Play();
  } else {
    _audioSource->SetClip(nullptr);
  }
}

void ButtonSounds::OnDestroy() {
  if (auto* audioSystem = _audioSystem.Get(); audioSystem && _subscription)
    audioSystem->OnSoundsVolumeChanged.Remove(_subscription);
  _subscription = 0;
}

}  // namespace app
