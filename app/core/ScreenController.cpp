#include "app/core/ScreenController.h"

#include "app/core/ScreenTypeMapper.h"

namespace app {
namespace {

// Gives the slot back however the request ends; does nothing once the controller is gone
// (a run torn down at shutdown).
struct SlotRelease {
  engine::SemaphoreSlim* semaphore;
  std::shared_ptr<const bool> alive;
  ~SlotRelease() {
    if (*alive) semaphore->Release();
  }
};

}  // namespace

void ScreenController::Start() { RunModel(ScreenModelMap::StartGame, {}); }

engine::Task<void> ScreenController::RunModel(ScreenModelMap screenModelMap, ScreenParam param) {
  co_await _semaphoreSlim.WaitAsync();
  SlotRelease release{&_semaphoreSlim, AliveFlag()};
  _currentState = screenModelMap;
  _currentModel = _screenTypeMapper->Resolve(screenModelMap);
  co_await _currentModel->Run(std::move(param));
  co_await _currentModel->Stop();
  _currentModel->Dispose();
}

}  // namespace app
