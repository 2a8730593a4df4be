/*
 * Registers the add-on page's model, presenter and view. Resolving the model builds its presenter,
 * which resolves the view; the popup hub goes to both model and presenter.
 */
#include "app/addons/AddonPage/AddonScreenInstaller.h"

#include "app/addons/AddonPage/AddonScreenModel.h"
#include "app/core/IScreenController.h"

namespace app {

void AddonScreenInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<AddonScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        // Only the presenter is shared with the model; the controller and the hub are plain
        // pointers and must outlive it.
        return std::make_shared<AddonScreenModel>(c.Resolve<IScreenController>().get(),
                                                  c.Resolve<AddonScreenPresenter>(), c.Resolve<PopupHub>().get());
      })
      .As<IScreenModel>();
  container.Bind<AddonScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<AddonScreenPresenter>(c.Resolve<AddonScreenView>().get(), c.Resolve<PopupHub>().get());
  });
  container.Bind<AddonScreenView>().FromNewTemplateCopy(addonListScreenView, [this] { return SaveZone(); });
}

}  // namespace app
