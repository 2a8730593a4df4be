#pragma once
#include "app/systems/ISoundsVolumeObserver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/async/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class AudioSystem;

// Press and hover sounds of a button, through the object's audio source at the current volume.
class ButtonSounds : public engine::Component, public ISoundsVolumeObserver, public engine::Injectable {
 public:
  void Inject(engine::DiContainer& container) override;
  engine::AudioClipPtr pressedSound;
  engine::AudioClipPtr rolloverSound;  // may be empty

  // The creation step, run once the audio system has been injected.
  void Construct(AudioSystem* audioSystem);
  void PlayPressedSound();
  void PlayRolloverSound();
  void ChangeVolume(float volume) override;
  void OnDestroy() override;

 private:
  // The audio system may go first when the scene is torn down.
  engine::Ref<AudioSystem> _audioSystem;
  engine::AudioSource* _audioSource = nullptr;
  engine::Event<float>::Id _subscription = 0;
};

}  // namespace app
