/*
 * Turns an on/off flag into a volume of 1 or 0 and announces it, on loading as on a direct change.
 */
#include "app/systems/AudioSystem.h"

namespace app {

void AudioSystem::SetSoundsVolume(bool isVolumeEnabled) {
  _isVolumeOn = isVolumeEnabled;
  _soundsVolume = isVolumeEnabled ? 1.0f : 0.0f;
  OnSoundsVolumeChanged.Invoke(_soundsVolume);
}

void AudioSystem::LoadData(const GameData& gameData) {
  _isVolumeOn = gameData.isVolumeOn;
  SetSoundsVolume(gameData.isVolumeOn);
}

void AudioSystem::SaveData(GameData& gameData) { gameData.isVolumeOn = _isVolumeOn; }

}  // namespace app
