#include "app/popups/AdsDialogBoxPopup.h"

#include "app/ads/AdRequests.h"
#include "engine/scene/Ref.h"

namespace app {

void AdsDialogBoxPopup::SetupListeners() {
  if (watchAdsButton) watchAdsButton->onClick.Add([this] { ShowAd(); });
  if (closeButton) closeButton->onClick.Add([this] { Close(); });
}

void AdsDialogBoxPopup::ShowAd() {
  // One ad per dialog: a second tap while the ad runs asks for nothing more.
  if (_adRequested || IsClosing()) return;
  _adRequested = true;
  auto flag = _wasAdFullyWatched;
  engine::Ref<AdsDialogBoxPopup> self(this);
  AdRequests::ShowRewardAd([flag, self] {
    *flag = true;
    if (auto* popup = self.Get(); popup && !popup->IsDestroyed()) popup->Close();
  });
}

}  // namespace app
