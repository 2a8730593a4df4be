#pragma once
#include <functional>

#include "app/addons/OpenAddon/OpenAddonScreenView.h"
#include "app/addons/OpenAddon/OpenAddonScreenModel.h"
#include "app/core/ScreenInstaller.h"

namespace app {

class OpenAddonScreenInstaller : public ScreenInstaller {
 public:
  std::function<OpenAddonScreenView*(engine::GameObject*)> openAddonScreenView;
  // Empty: a plain FileLoader per visit. Tests stand in a scripted one.
  OpenAddonScreenModel::FileLoaderFactory fileLoaderFactory;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
