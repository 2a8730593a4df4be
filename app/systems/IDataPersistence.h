#pragma once
#include "app/systems/GameData.h"

namespace app {

// A participant of the save data: takes its state from the record and writes it back.
class IDataPersistence {
 public:
  virtual ~IDataPersistence() = default;
  virtual void LoadData(const GameData& gameData) = 0;
  virtual void SaveData(GameData& gameData) = 0;
};

}  // namespace app
