#include "app/screens/StartGame/TestLongInitializationService.h"

#include <cstdio>

#include "engine/async/Scheduler.h"

namespace app {

engine::Task<void> TestLongInitializationService::Init() {
  if (!_isInitialized) return InitializeAsync();
  std::fputs("LongInitializationService is already initialized.\n", stdout);
  std::fflush(stdout);
  return engine::CompletedTask();
}

engine::Task<void> TestLongInitializationService::InitializeAsync() {
  co_await engine::Delay(2.0);
  _isInitialized = true;
}

}  // namespace app
