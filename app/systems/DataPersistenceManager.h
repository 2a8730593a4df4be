#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/systems/FileDataHandler.h"
#include "app/systems/GameData.h"
#include "app/systems/IDataPersistence.h"
#include "engine/async/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace app {

class AudioSystem;

// Loads the save file at start, hands it to the participants, and writes it on pause and quit.
class DataPersistenceManager : public engine::Component, public engine::Injectable {
 public:
  void Inject(engine::DiContainer& container) override;
  std::string fileName = "gamedata.json";
  bool useEncryption = true;
  std::string codeWord = "kqzv";

  // The start-up step, run once the audio system has been injected.
  void Construct(AudioSystem* audioSystem);
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit();
  void OnDestroy() override;

 private:
  void LoadData();
  void NewData();
  void SaveData();

  AudioSystem* _audioSystem = nullptr;
  std::vector<IDataPersistence*> _dataPersistenceObjects;
  GameData _gameData;
  std::unique_ptr<FileDataHandler> _dataHandler;
  engine::Event<>::Id _quitSubscription = 0;
};

}  // namespace app
