#pragma once
#include "engine/async/Task.h"

namespace app {

// The start screen's one initialisation command: a two-second stand-in for real start-up work.
class TestLongInitializationService {
 public:
  engine::Task<void> Init();
  bool IsInitialized() const { return _isInitialized; }

 private:
  engine::Task<void> InitializeAsync();
  bool _isInitialized = false;
};

}  // namespace app
