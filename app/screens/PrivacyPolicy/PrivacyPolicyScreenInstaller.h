/*
 * Installer for the privacy policy screen, carrying the factory for its view.
 */
#pragma once
#include <functional>

#include "app/core/ScreenInstaller.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenView.h"

namespace app {

class PrivacyPolicyScreenInstaller : public ScreenInstaller {
 public:
  // Needs a value before InstallBindings runs.
  std::function<PrivacyPolicyScreenView*(engine::GameObject*)> privacyPolicyScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
