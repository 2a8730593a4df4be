#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "engine/async/SemaphoreSlim.h"
#include "engine/scene/Component.h"

namespace app {

class ScreenTypeMapper;

// Runs one screen model at a time: a request waits for the slot, builds the screen, runs it until
// the user leaves, hides and disposes it, and only then lets the next request in.
class ScreenController : public engine::Component, public IScreenController {
 public:
  ScreenModelMap currentState() const override { return _currentState; }
  engine::Task<void> RunModel(ScreenModelMap screenModelMap, ScreenParam param = {}) override;

  void SetScreenTypeMapper(ScreenTypeMapper* mapper) { _screenTypeMapper = mapper; }
  void Start() override;

  const std::shared_ptr<IScreenModel>& CurrentModel() const { return _currentModel; }

 private:
  ScreenTypeMapper* _screenTypeMapper = nullptr;
  engine::SemaphoreSlim _semaphoreSlim{1, 1};
  std::shared_ptr<IScreenModel> _currentModel;
  ScreenModelMap _currentState = ScreenModelMap::StartGame;
};

}  // namespace app
