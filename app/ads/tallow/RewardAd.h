#pragma once
#include <memory>

#include "app/ads/IAds.h"
#include "engine/sdk/TallowTypes.h"

namespace app::tallow {

// Network B's rewarded ad ("Rewarded_Android"). A completed show is Watched, skipped included; a
// failed show is NotReady (unlike the interstitial's Error).
class RewardAd final : public IAds,
                       public engine::sdk::ITallowLoadListener,
                       public engine::sdk::ITallowShowListener,
                       public std::enable_shared_from_this<RewardAd> {
 public:
  static constexpr const char* PlacementId = "Rewarded_Android";

  void ShowAd(AdsResultAction resultAction) override;
  bool IsLoaded() const override { return _isAdLoaded; }
  void LoadAd() override;

  void OnTallowAdsAdLoaded(const std::string& placementId) override;
  void OnTallowAdsFailedToLoad(const std::string& placementId, engine::sdk::TallowLoadError error,
                               const std::string& message) override;
  void OnTallowAdsShowFailure(const std::string& placementId, engine::sdk::TallowShowError error,
                              const std::string& message) override;
  void OnTallowAdsShowStart(const std::string&) override {}
  void OnTallowAdsShowClick(const std::string&) override {}
  void OnTallowAdsShowComplete(const std::string& placementId,
                               engine::sdk::TallowShowCompletionState state) override;

 private:
  void OnAdResult(AdsResult result);

  bool _isAdLoaded = false;
  AdsResultAction _resultAction;
};

}  // namespace app::tallow
