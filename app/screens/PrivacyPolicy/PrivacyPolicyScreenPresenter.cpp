/*
 * Hides the privacy policy view, attaches its handler and forwards the click to the model, with no
 * ad step.
 */
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenPresenter.h"

#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void PrivacyPolicyScreenPresenter::Initialize(PrivacyPolicyScreenModel* privacyPolicyScreenScreenModel) {
  _privacyPolicyScreenModel = privacyPolicyScreenScreenModel;
  _privacyPolicyScreenView->gameObject().SetActive(false);
  // The view uses this one handler for both of its buttons.
  _privacyPolicyScreenView->SetupEventListeners([this] { OnBackButtonClicked(); });
}

void PrivacyPolicyScreenPresenter::OnBackButtonClicked() { _privacyPolicyScreenModel->RunSettingsScreen(); }

}  // namespace app
