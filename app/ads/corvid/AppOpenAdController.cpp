/*
 * Fits the network's app-open ad to the shared full-screen adapter and freezes the time scale
 * around a show. RequestLoad passes the loaded ad or the error to the adapter's callback; ShowAd
 * stops time and BeforeResult starts it again.
 */
#include "app/ads/corvid/AppOpenAdController.h"

#include "app/ads/corvid/CorvidController.h"
#include "engine/core/Time.h"
#include "engine/sdk/CorvidAppOpenAd.h"

namespace app::corvid {

using engine::sdk::CorvidAppOpenAd;

AppOpenAdController::AppOpenAdController(CorvidController* corvidController)
    : CorvidFullScreenAdapter(corvidController, "Corvid app open ad LoadAdError message is ") {}

const std::string& AppOpenAdController::AdUnitId() const { return Controller().Keys.AppOpenAdId; }

void AppOpenAdController::RequestLoad(const std::string& adUnitId, LoadCallback callback) {
  CorvidAppOpenAd::Load(adUnitId, {}, [callback = std::move(callback)](std::shared_ptr<CorvidAppOpenAd> ad, auto error) {
    callback(std::move(ad), std::move(error));
  });
}

void AppOpenAdController::ShowAd(AdsResultAction resultAction) {
  KeepResultAction(std::move(resultAction));
  engine::Time::SetTimeScale(0.0f);
  auto ad = HeldAd();
  // The cast relies on RequestLoad handing over nothing but CorvidAppOpenAd objects.
  if (ad && ad->CanShowAd()) static_cast<CorvidAppOpenAd&>(*ad).Show();
  else OnAdResult(AdsResult::NotReady);
}

// Sets a fixed 1; the scale in force before ShowAd is not stored.
void AppOpenAdController::BeforeResult() { engine::Time::SetTimeScale(1.0f); }

}  // namespace app::corvid
