#include "app/screens/Settings/SettingsScreenPresenter.h"

#include "app/ads/AdsController.h"
#include "app/screens/Settings/SettingsScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void SettingsScreenPresenter::Initialize(SettingsScreenModel* settingsScreenModel) {
  _settingsScreenModel = settingsScreenModel;
  _settingsScreenView->gameObject().SetActive(false);
  _settingsScreenView->SetupEventListeners([this] { OnSettingsButtonClicked(); }, [this] { OnBackButtonClicked(); });
}

engine::Task<void> SettingsScreenPresenter::ShowView() {
  auto* view = _settingsScreenView;
  co_await view->Show();
  view->InitializeLanguageScroll();
}

void SettingsScreenPresenter::OnSettingsButtonClicked() { _settingsScreenModel->RunPrivacyPolicy(); }

void SettingsScreenPresenter::OnBackButtonClicked() {
  auto* model = _settingsScreenModel;
  if (auto* ads = AdsController::Instance()) {
    // The screen leaves only from the callback, whatever the ad's result.
    ads->ShowInterAd([model](AdsResult) { model->RunMainMenu(); });
    return;
  }
  model->RunMainMenu();
}

}  // namespace app
