#pragma once
#include "app/core/ScreenInstaller.h"
#include "app/screens/StartGame/StartGameScreenView.h"

namespace app {

// The start view is the scene's own object, not a template.
class StartGameScreenInstaller : public ScreenInstaller {
 public:
  StartGameScreenView* startGameScreenView = nullptr;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
