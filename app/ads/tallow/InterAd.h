#pragma once
#include <memory>

#include "app/ads/IAds.h"
#include "engine/sdk/TallowTypes.h"

namespace app::tallow {

// Network B's interstitial ("Interstitial_Android"). Stops time-driven animation while on screen.
// A failed load is not retried: the next load follows the next show result.
class InterAd final : public IAds,
                      public engine::sdk::ITallowLoadListener,
                      public engine::sdk::ITallowShowListener,
                      public std::enable_shared_from_this<InterAd> {
 public:
  static constexpr const char* PlacementId = "Interstitial_Android";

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
  void BlockScreen();
  void UnblockScreen();

  bool _isAdLoaded = false;
  AdsResultAction _resultAction;
};

}  // namespace app::tallow
