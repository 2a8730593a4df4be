#pragma once
#include "app/ads/AdUnitList.h"
#include "app/ads/AdWaterfallBaseClass.h"

namespace app {

// Rewarded ads: shows the first loaded unit; never falls through once one is chosen.
class RewardAdWaterfall final : public AdWaterfallBaseClass {
 public:
  bool IsLoaded() const override { return GetLoadedAd() != nullptr; }
  void ShowAd(AdsResultAction resultAction) override;
  void AddLastToWaterfall(IAds* ads) override { _rewardedAds.Append(ads); }

 private:
  IAds* GetLoadedAd() const { return _rewardedAds.FirstLoaded(); }
  AdUnitList _rewardedAds;
};

}  // namespace app
