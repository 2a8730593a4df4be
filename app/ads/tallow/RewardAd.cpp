/*
 * Loads the rewarded placement, shows it when ready and answers the caller once per stored action.
 * The SDK's answers set or clear _isAdLoaded, which decides whether ShowAd shows or reports
 * NotReady; OnAdResult delivers the result and requests the next ad.
 */
#include "app/ads/tallow/RewardAd.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/sdk/TallowAds.h"

namespace app::tallow {

using engine::sdk::TallowAds;

void RewardAd::LoadAd() {
  if (!TallowAds::IsInitialized()) return;
  _isAdLoaded = false;
  TallowAds::Load(PlacementId, weak_from_this());
}

void RewardAd::OnTallowAdsAdLoaded(const std::string&) { _isAdLoaded = true; }

void RewardAd::OnTallowAdsFailedToLoad(const std::string&, engine::sdk::TallowLoadError, const std::string&) {
  // No new request is made here: the next ShowAd finds the flag false and answers NotReady, and
  // OnAdResult then loads again.
  _isAdLoaded = false;
}

void RewardAd::ShowAd(AdsResultAction resultAction) {
  _resultAction = std::move(resultAction);
  if (_isAdLoaded) TallowAds::Show(PlacementId, weak_from_this());
  else OnAdResult(AdsResult::NotReady);
}

void RewardAd::OnTallowAdsShowFailure(const std::string&, engine::sdk::TallowShowError error,
                                      const std::string& message) {
  engine::Log::Plain(fmt::format("Tallow reward ad failed to show {0} {1}", engine::sdk::ToString(error), message));
  OnAdResult(AdsResult::NotReady);
}

void RewardAd::OnTallowAdsShowComplete(const std::string&, engine::sdk::TallowShowCompletionState) {
  OnAdResult(AdsResult::Watched);  // skipped included
}

void RewardAd::OnAdResult(AdsResult result) {
  AdsResultAction action = std::move(_resultAction);
  _resultAction = nullptr;
  if (action) action(result);
  LoadAd();
}

}  // namespace app::tallow
