/*
 * Carries one GameData record between the save file and the participants. Construct builds the
 * file handler, registers the audio system and loads at once; pause and quit gather the
 * participants' state into the record and write it. When nothing could be loaded, the participants
 * receive the default values.
 */
#include "app/systems/DataPersistenceManager.h"

#include "app/systems/AudioSystem.h"
#include "engine/core/Paths.h"
#include "engine/host/Application.h"

namespace app {

void DataPersistenceManager::Inject(engine::DiContainer& container) {
  Construct(container.Resolve<AudioSystem>().get());
}

void DataPersistenceManager::Construct(AudioSystem* audioSystem) {
  // The handler doubles as the mark that setup has run, so a repeat neither registers nor
  // subscribes twice.
  if (_dataHandler) return;
  _audioSystem = audioSystem;
  _dataHandler = std::make_unique<FileDataHandler>(engine::Paths::DataDir().string(), fileName, useEncryption, codeWord);
  _dataPersistenceObjects.push_back(_audioSystem);
  _quitSubscription = engine::Application::Quitting.Add([this] { OnApplicationQuit(); });
  LoadData();
}

void DataPersistenceManager::LoadData() {
  auto loaded = _dataHandler->Load();
  if (loaded) _gameData = *loaded;
  else NewData();
  for (auto* participant : _dataPersistenceObjects) participant->LoadData(_gameData);
}

void DataPersistenceManager::NewData() { _gameData = GameData{}; }

void DataPersistenceManager::SaveData() {
  // Before Construct there is no handler, and a pause then writes nothing.
  if (!_dataHandler) return;
  for (auto* participant : _dataPersistenceObjects) participant->SaveData(_gameData);
  _dataHandler->Save(_gameData);
}

void DataPersistenceManager::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void DataPersistenceManager::OnApplicationQuit() { SaveData(); }

void DataPersistenceManager::OnDestroy() {
  if (_quitSubscription) engine::Application::Quitting.Remove(_quitSubscription);
  _quitSubscription = 0;
}

}  // namespace app
