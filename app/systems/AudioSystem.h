#pragma once
#include "app/systems/IDataPersistence.h"
#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace app {

// The app's one sound setting: on or off, and the volume 1 or 0 that follows from it.
class AudioSystem : public engine::Component, public IDataPersistence {
 public:
  engine::Event<float> OnSoundsVolumeChanged;

  bool isVolumeOn() const { return _isVolumeOn; }
  float SoundsVolume() const { return _soundsVolume; }
  void SetSoundsVolume(bool isVolumeEnabled);

  void LoadData(const GameData& gameData) override;
  void SaveData(GameData& gameData) override;

 private:
  // Off until the save data is loaded.
  bool _isVolumeOn = false;
  float _soundsVolume = 0.0f;
};

}  // namespace app
