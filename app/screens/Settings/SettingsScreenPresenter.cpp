/*
 * Drives the settings view: attaches its handlers, shows it and sends clicks to the model. The
 * privacy policy opens directly, while going back passes through an ad request first.
 */
#include "app/screens/Settings/SettingsScreenPresenter.h"

#include "app/ads/AdRequests.h"
#include "app/screens/Settings/SettingsScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void SettingsScreenPresenter::Initialize(SettingsScreenModel* settingsScreenModel) {
  _settingsScreenModel = settingsScreenModel;
  _settingsScreenView->gameObject().SetActive(false);
  _settingsScreenView->SetupEventListeners([this] { OnSettingsButtonClicked(); }, [this] { OnBackButtonClicked(); });
}

engine::Task<void> SettingsScreenPresenter::ShowView() {
  // Held in the coroutine, so the step after the wait reads no presenter member.
  auto* view = _settingsScreenView;
  co_await view->Show();
  // Runs only once Show has finished.
  view->InitializeLanguageScroll();
}

void SettingsScreenPresenter::OnSettingsButtonClicked() { _settingsScreenModel->RunPrivacyPolicy(); }

void SettingsScreenPresenter::OnBackButtonClicked() {
  // Copied so the callback does not depend on this presenter.
  auto* model = _settingsScreenModel;
  // The screen leaves only from the callback, whatever the ad's result.
  AdRequests::ShowInterAd([model] { model->RunMainMenu(); });
}

}  // namespace app
