/*
 * Declares the installer of the add-on list screen and the two template factories, for view and
 * card, that must be set before InstallBindings runs.
 */
#pragma once
#include <functional>

#include "app/addons/AddonList/AddonListCardView.h"
#include "app/addons/AddonList/AddonListScreenView.h"
#include "app/core/ScreenInstaller.h"

namespace app {

class AddonListScreenInstaller : public ScreenInstaller {
 public:
  std::function<AddonListScreenView*(engine::GameObject*)> addonListScreenView;
  std::function<AddonListCardView*(engine::GameObject*)> addonCardView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
