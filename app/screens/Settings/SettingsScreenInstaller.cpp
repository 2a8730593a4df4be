/*
 * Registers the settings screen: view from a template copy, presenter and model from factories
 * that resolve what they need.
 */
#include "app/screens/Settings/SettingsScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/Settings/SettingsScreenModel.h"

namespace app {

void SettingsScreenInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<SettingsScreenView>().FromNewTemplateCopy(settingsScreenView, [this] { return SaveZone(); });
  container.Bind<SettingsScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    // get() yields a raw pointer, so the presenter does not keep the view alive.
    return std::make_shared<SettingsScreenPresenter>(c.Resolve<SettingsScreenView>().get());
  });
  container.Bind<SettingsScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        return std::make_shared<SettingsScreenModel>(c.Resolve<IScreenController>().get(),
                                                     c.Resolve<SettingsScreenPresenter>());
      })
      .As<IScreenModel>();
}

}  // namespace app
