#include "app/screens/Instructions/InstructionScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/Instructions/InstructionScreenModel.h"

namespace app {

void InstructionScreenInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<InstructionScreenView>().FromNewTemplateCopy(instructionScreenView, [this] { return SaveZone(); });
  container.Bind<InstructionScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<InstructionScreenPresenter>(c.Resolve<InstructionScreenView>().get());
  });
  container.Bind<InstructionScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        return std::make_shared<InstructionScreenModel>(c.Resolve<IScreenController>().get(),
                                                     c.Resolve<InstructionScreenPresenter>());
      })
      .As<IScreenModel>();
}

}  // namespace app
