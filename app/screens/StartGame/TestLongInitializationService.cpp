#include "app/screens/StartGame/TestLongInitializationService.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

namespace app {

engine::Task<void> TestLongInitializationService::Init() {
  if (!_isInitialized) return InitializeAsync();
  // Standard output carries the automation answers; messages go to the log.
  engine::Log::Plain("LongInitializationService is already initialized.");
  return engine::CompletedTask();
}

engine::Task<void> TestLongInitializationService::InitializeAsync() {
  co_await engine::Delay(2.0);
  _isInitialized = true;
}

}  // namespace app
