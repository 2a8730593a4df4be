/*
 * Registers the bare screen's view, presenter and model so that resolving the model brings in the
 * other two.
 */
#include "app/screens/NewModule/NewModuleScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/NewModule/NewModuleScreenModel.h"

namespace app {

void NewModuleScreenInstaller::InstallBindings(engine::DiContainer& container) {
  // SaveZone is called when the lambda runs, not here, through the captured installer.
  container.Bind<NewModuleScreenView>().FromNewTemplateCopy(newModuleScreenView, [this] { return SaveZone(); });
  container.Bind<NewModuleScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<NewModuleScreenPresenter>(c.Resolve<NewModuleScreenView>().get());
  });
  container.Bind<NewModuleScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        // The controller goes in as a raw pointer, so its owner must outlive the model.
        return std::make_shared<NewModuleScreenModel>(c.Resolve<IScreenController>().get(),
                                                     c.Resolve<NewModuleScreenPresenter>());
      })
      .As<IScreenModel>();
}

}  // namespace app
