/*
 * Declares the main menu's installer, which holds the factory for its view.
 */
#pragma once
#include <functional>

#include "app/core/ScreenInstaller.h"
#include "app/screens/MainMenu/MainMenuScreenView.h"

namespace app {

class MainMenuScreenInstaller : public ScreenInstaller {
 public:
  // Must be set before InstallBindings, which hands it to the container.
  std::function<MainMenuScreenView*(engine::GameObject*)> mainMenuScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
