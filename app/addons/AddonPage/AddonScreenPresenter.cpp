/*
 * Turns taps on the add-on page into ads, popups and calls to the model. Back shows an
 * interstitial and then leaves. Install takes one of two routes, chosen by the ad type the model
 * drew: an interstitial followed by the install screen, or a dialog whose outcome decides.
 */
#include "app/addons/AddonPage/AddonScreenPresenter.h"

#include <stdexcept>

#include "app/ads/AdRequests.h"
#include "app/addons/AddonPage/AddonScreenModel.h"
#include "app/popups/AdsDialogBoxPopup.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace app {

void AddonScreenPresenter::Initialize(AddonScreenModel* screenModel) {
  _addonScreenModel = screenModel;
  _addonScreenView->gameObject().SetActive(false);
  _addonScreenView->SetupEventListeners([this] { OnBackButtonClicked(); }, [this] { OnInstallButtonClicked(); },
                                        [this] { OnVersionsButtonClicked(); });
}

engine::Task<void> AddonScreenPresenter::ShowView() {
  _addonScreenView->Initialize(_addonScreenModel->AddonData());
  co_await _addonScreenView->Show();
}

void AddonScreenPresenter::OnBackButtonClicked() {
  auto* model = _addonScreenModel;
  AdRequests::ShowInterAd([model] { model->RunAddonListScreen(); });
}

void AddonScreenPresenter::OnVersionsButtonClicked() { _addonScreenModel->OpenVersionsPopup(); }

void AddonScreenPresenter::OnInstallButtonClicked() {
  // Without a record there is nothing to install: no ad, no dialog.
  if (!_addonScreenModel->AddonData()) return;
  switch (_addonScreenModel->RewardAdType()) {
    case RewardAdType::InterAd:
      ShowInterAdWithRewardAction();
      return;
    case RewardAdType::RewardAd:
      // The task is started without being awaited, so the click handler returns while the dialog
      // is still open.
      ShowRewardAdWithRewardAction();
      return;
  }
  // Both cases return, so only a value outside the enumeration gets here.
  throw std::invalid_argument("Unknown RewardAdType");
}

void AddonScreenPresenter::ShowInterAdWithRewardAction() {
  auto* model = _addonScreenModel;
  AdRequests::ShowInterAd([model] { model->RunOpenAddonScreen(); });
}

engine::Task<void> AddonScreenPresenter::ShowRewardAdWithRewardAction() {
  if (_installInProgress || !_popupHub) co_return;
  _popupHub->OpenAdsDialogBoxPopup();
  // The hub's current popup may be of another type or absent; the cast then gives null and the
  // method leaves before the flag is set, so Install can be tapped again.
  auto* popup = dynamic_cast<AdsDialogBoxPopup*>(_popupHub->CurrentPopup());
  if (!popup) co_return;
  // Set before the first suspension, so a second tap already finds it.
  _installInProgress = true;
  // The outcome is read through a value that outlives the popup's object; the view's lifetime ends
  // the wait when the page goes meanwhile.
  auto watched = popup->WasAdFullyWatchedFlag();
  auto* model = _addonScreenModel;
  auto* presenterAlive = this;
  auto lifetime = _addonScreenView->DestroyToken();
  co_await engine::WithCancellation(popup->WaitForCompletion(), lifetime);
  // Cleared whatever the outcome, so after an ad that was not watched to the end the user can try
  // again.
  presenterAlive->_installInProgress = false;
  if (*watched) model->RunOpenAddonScreen();
}

}  // namespace app
