/*
 * Loads and shows the interstitial on top of the shared adapter. ShowAd stops time and touches
 * first; the end of the show passes through OnAdResult, whose BeforeResult call undoes both.
 */
#include "app/ads/corvid/InterAd.h"

#include "app/ads/corvid/CorvidController.h"
#include "engine/core/Time.h"
#include "engine/sdk/CorvidInterstitialAd.h"

namespace app::corvid {

using engine::sdk::CorvidInterstitialAd;

InterAd::InterAd(CorvidController* corvidController)
    : CorvidFullScreenAdapter(corvidController, "Corvid inter ad LoadAdError message is ") {}

const std::string& InterAd::AdUnitId() const { return Controller().Keys.InterstitialAdId; }

void InterAd::RequestLoad(const std::string& adUnitId, LoadCallback callback) {
  CorvidInterstitialAd::Load(adUnitId, {},
                             [callback = std::move(callback)](std::shared_ptr<CorvidInterstitialAd> ad, auto error) {
                               callback(std::move(ad), std::move(error));
                             });
}

void InterAd::ShowAd(AdsResultAction resultAction) {
  KeepResultAction(std::move(resultAction));
  // Done even when no ad is ready: the NotReady path also goes through OnAdResult, which unblocks
  // before the callback runs.
  BlockScreen();
  auto ad = HeldAd();
  // The cast holds because the held ad comes from this class's own RequestLoad.
  if (ad && ad->CanShowAd()) static_cast<CorvidInterstitialAd&>(*ad).Show();
  else OnAdResult(AdsResult::NotReady);
}

void InterAd::BlockScreen() {
  engine::Time::SetTimeScale(0.0f);
  if (auto* overlay = BlockingImage.Get()) overlay->blocksRaycasts = true;
}

void InterAd::UnblockScreen() {
  engine::Time::SetTimeScale(1.0f);
  if (auto* overlay = BlockingImage.Get()) overlay->blocksRaycasts = false;
}

}  // namespace app::corvid
