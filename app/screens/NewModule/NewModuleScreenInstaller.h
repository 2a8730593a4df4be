/*
 * Declares the installer and the view factory it needs to bind this screen.
 */
#pragma once
#include <functional>

#include "app/core/ScreenInstaller.h"
#include "app/screens/NewModule/NewModuleScreenView.h"

namespace app {

class NewModuleScreenInstaller : public ScreenInstaller {
 public:
  // Set it before InstallBindings reads it.
  std::function<NewModuleScreenView*(engine::GameObject*)> newModuleScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
