#pragma once
#include <functional>

#include "app/addons/AddonPage/AddonScreenView.h"
#include "app/core/ScreenInstaller.h"

namespace app {

class AddonScreenInstaller : public ScreenInstaller {
 public:
  // The page's view template (the field keeps the name the scene gave it).
  std::function<AddonScreenView*(engine::GameObject*)> addonListScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
