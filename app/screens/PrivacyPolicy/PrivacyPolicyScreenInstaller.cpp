/*
 * Registers the privacy policy screen's parts; each resolve of the model runs its factory, which
 * resolves the controller and a presenter, and that resolves a view.
 */
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenInstaller.h"

#include "app/core/IScreenController.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"

namespace app {

void PrivacyPolicyScreenInstaller::InstallBindings(engine::DiContainer& container) {
  // The captured installer must still exist when the container calls this for the zone.
  container.Bind<PrivacyPolicyScreenView>().FromNewTemplateCopy(privacyPolicyScreenView, [this] { return SaveZone(); });
  container.Bind<PrivacyPolicyScreenPresenter>().AsTransient([](engine::DiContainer& c) {
    return std::make_shared<PrivacyPolicyScreenPresenter>(c.Resolve<PrivacyPolicyScreenView>().get());
  });
  container.Bind<PrivacyPolicyScreenModel>()
      .AsTransient([](engine::DiContainer& c) {
        return std::make_shared<PrivacyPolicyScreenModel>(c.Resolve<IScreenController>().get(),
                                                     c.Resolve<PrivacyPolicyScreenPresenter>());
      })
      .As<IScreenModel>();
}

}  // namespace app
