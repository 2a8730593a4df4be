/*
 * Runs the load, show and result cycle of one placement. LoadAd clears the ready flag and the
 * SDK's answer sets it; ShowAd shows a ready ad or answers NotReady at once. Completion, failure
 * and NotReady meet in OnAdResult, which restores, reports and loads again.
 */
#include "app/ads/tallow/TallowFullScreenAdapter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/sdk/TallowAds.h"

namespace app::tallow {

using engine::sdk::TallowAds;

void TallowFullScreenAdapter::LoadAd() {
  if (!TallowAds::IsInitialized()) return;
  // Cleared before the request, so an answer given during the call is not overwritten.
  _isAdLoaded = false;
  TallowAds::Load(_placementId, weak_from_this());
}

void TallowFullScreenAdapter::OnTallowAdsAdLoaded(const std::string&) { _isAdLoaded = true; }

void TallowFullScreenAdapter::OnTallowAdsFailedToLoad(const std::string&, engine::sdk::TallowLoadError,
                                                      const std::string&) {
  _isAdLoaded = false;
}

void TallowFullScreenAdapter::ShowAd(AdsResultAction resultAction) {
  _resultAction = std::move(resultAction);
  // Runs before the readiness check; the NotReady path also reaches BeforeResult, so the two stay
  // paired.
  BeforeShow();
  if (_isAdLoaded) TallowAds::Show(_placementId, weak_from_this());
  else OnAdResult(AdsResult::NotReady);
}

void TallowFullScreenAdapter::OnTallowAdsShowFailure(const std::string&, engine::sdk::TallowShowError error,
                                                     const std::string& message) {
  engine::Log::Plain(
      fmt::format("Tallow {0} ad failed to show {1} {2}", _kind, engine::sdk::ToString(error), message));
  OnAdResult(_showFailure);
}

void TallowFullScreenAdapter::OnTallowAdsShowComplete(const std::string&, engine::sdk::TallowShowCompletionState) {
  OnAdResult(AdsResult::Watched);  // skipped included
}

void TallowFullScreenAdapter::OnAdResult(AdsResult result) {
  BeforeResult();
  AdsResultAction action = std::move(_resultAction);
  // A moved-from callable need not be empty; setting null makes a repeated result reach nobody.
  _resultAction = nullptr;
  if (action) action(result);
  LoadAd();
}

}  // namespace app::tallow
