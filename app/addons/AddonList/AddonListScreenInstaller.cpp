/*
 * Registers the add-on list's model, presenter, view and card pool with the container. Resolving
 * the model also resolves the presenter, which in turn resolves the view and the pool. The model
 * shares ownership of its presenter.
 */
#include "app/addons/AddonList/AddonListScreenInstaller.h"

#include "app/addons/AddonList/AddonListScreenModel.h"
#include "app/core/IScreenController.h"

namespace app {

void AddonListScreenInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<AddonListScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        // The controller and the provider are passed as plain pointers, so they must outlive the
        // model.
        return std::make_shared<AddonListScreenModel>(c.Resolve<IScreenController>().get(),
                                                      c.Resolve<AddonListScreenPresenter>(),
                                                      c.Resolve<AddonProvider>().get());
      })
      .As<IScreenModel>();
  container.Bind<AddonListScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<AddonListScreenPresenter>(c.Resolve<AddonListScreenView>().get(),
                                                      c.Resolve<AddonListCardViewPool>().get());
  });
  // The parent is looked up when the container calls the function, not while binding, so this
  // installer must still exist then.
  container.Bind<AddonListScreenView>().FromNewTemplateCopy(addonListScreenView, [this] { return SaveZone(); });
  container.BindMemoryPool<AddonListCardViewPool>(addonCardView, [this] { return SaveZone(); });
}

}  // namespace app
