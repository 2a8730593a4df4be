/*
 * Installer for the settings screen and its view factory.
 */
#pragma once
#include <functional>

#include "app/core/ScreenInstaller.h"
#include "app/screens/Settings/SettingsScreenView.h"

namespace app {

class SettingsScreenInstaller : public ScreenInstaller {
 public:
  // Assign before calling InstallBindings, which hands it over.
  std::function<SettingsScreenView*(engine::GameObject*)> settingsScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
