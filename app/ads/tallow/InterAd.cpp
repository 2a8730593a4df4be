#include "app/ads/tallow/InterAd.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/TallowAds.h"

namespace app::tallow {

using engine::sdk::TallowAds;

void InterAd::LoadAd() {
  if (!TallowAds::IsInitialized()) return;
  _isAdLoaded = false;
  TallowAds::Load(PlacementId, weak_from_this());
}

void InterAd::OnTallowAdsAdLoaded(const std::string&) { _isAdLoaded = true; }

void InterAd::OnTallowAdsFailedToLoad(const std::string&, engine::sdk::TallowLoadError, const std::string&) {
  _isAdLoaded = false;
}

void InterAd::ShowAd(AdsResultAction resultAction) {
  _resultAction = std::move(resultAction);
  BlockScreen();
  if (_isAdLoaded) TallowAds::Show(PlacementId, weak_from_this());
  else OnAdResult(AdsResult::NotReady);
}

void InterAd::OnTallowAdsShowFailure(const std::string&, engine::sdk::TallowShowError error,
                                     const std::string& message) {
  engine::Log::Plain(fmt::format("Tallow inter ad failed to show {0} {1}", engine::sdk::ToString(error), message));
  OnAdResult(AdsResult::Error);
}

void InterAd::OnTallowAdsShowComplete(const std::string&, engine::sdk::TallowShowCompletionState) {
  OnAdResult(AdsResult::Watched);  // skipped included
}

void InterAd::OnAdResult(AdsResult result) {
  UnblockScreen();
  AdsResultAction action = std::move(_resultAction);
  _resultAction = nullptr;
  if (action) action(result);
  LoadAd();
}

void InterAd::BlockScreen() { engine::Time::SetTimeScale(0.0f); }
void InterAd::UnblockScreen() { engine::Time::SetTimeScale(1.0f); }

}  // namespace app::tallow
