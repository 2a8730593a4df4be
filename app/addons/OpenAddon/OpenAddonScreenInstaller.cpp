#include "app/addons/OpenAddon/OpenAddonScreenInstaller.h"

#include "app/addons/OpenAddon/OpenAddonScreenModel.h"
#include "app/core/IScreenController.h"

namespace app {

void OpenAddonScreenInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<OpenAddonScreenModel>()
      .AsTransient([this](engine::DiContainer& c) {
        return std::make_shared<OpenAddonScreenModel>(c.Resolve<IScreenController>().get(),
                                                      c.Resolve<OpenAddonScreenPresenter>(),
                                                      c.Resolve<PopupHub>().get(), fileLoaderFactory);
      })
      .As<IScreenModel>();
  container.Bind<OpenAddonScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<OpenAddonScreenPresenter>(c.Resolve<OpenAddonScreenView>().get());
  });
  container.Bind<OpenAddonScreenView>().FromNewTemplateCopy(openAddonScreenView, [this] { return SaveZone(); });
}

}  // namespace app
