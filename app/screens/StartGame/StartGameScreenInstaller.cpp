/*
 * Registers the start screen. The view is an existing object bound as an instance, while the
 * presenter and model come from factories run on resolve.
 */
#include "app/screens/StartGame/StartGameScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/StartGame/StartGameScreenModel.h"

namespace app {

void StartGameScreenInstaller::InstallBindings(engine::DiContainer& container) {
  // The pointer must be set by now, as its current value is bound.
  container.Bind<StartGameScreenView>().FromInstance(startGameScreenView);
  container.Bind<StartGameScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<StartGameScreenPresenter>(c.Resolve<StartGameScreenView>().get());
  });
  container.Bind<StartGameScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        // The service must have a binding by the time a model is resolved; this installer adds
        // none.
        return std::make_shared<StartGameScreenModel>(c.Resolve<IScreenController>().get(),
                                                      c.Resolve<StartGameScreenPresenter>(),
                                                      c.Resolve<TestLongInitializationService>().get());
      })
      .As<IScreenModel>();
}

}  // namespace app
