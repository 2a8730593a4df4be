#pragma once
#include <functional>

#include "app/addons/OpenAddon/OpenAddonScreenView.h"
#include "app/core/ScreenInstaller.h"

namespace app {

class OpenAddonScreenInstaller : public ScreenInstaller {
 public:
  std::function<OpenAddonScreenView*(engine::GameObject*)> openAddonScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
