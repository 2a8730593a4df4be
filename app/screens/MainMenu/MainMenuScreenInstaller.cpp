/*
 * Registers the main menu's view, presenter and model with the container; resolving the model
 * pulls in the presenter, which pulls in the view.
 */
#include "app/screens/MainMenu/MainMenuScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/MainMenu/MainMenuScreenModel.h"

namespace app {

void MainMenuScreenInstaller::InstallBindings(engine::DiContainer& container) {
  // The lambda captures this installer, so the installer must live as long as the binding can call
  // it.
  container.Bind<MainMenuScreenView>().FromNewTemplateCopy(mainMenuScreenView, [this] { return SaveZone(); });
  container.Bind<MainMenuScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    // The presenter keeps a raw pointer and does not own the view.
    return std::make_shared<MainMenuScreenPresenter>(c.Resolve<MainMenuScreenView>().get());
  });
  container.Bind<MainMenuScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        return std::make_shared<MainMenuScreenModel>(c.Resolve<IScreenController>().get(),
                                                     c.Resolve<MainMenuScreenPresenter>(),
                                                     c.Resolve<AudioSystem>().get());
      })
      .As<IScreenModel>();
}

}  // namespace app
