#pragma once
#include "app/ads/AdUnitList.h"
#include "app/ads/AdWaterfallBaseClass.h"

namespace app {

// Interstitials: shows the first loaded unit; never falls through once one is chosen.
class InterAdWaterfall final : public AdWaterfallBaseClass {
 public:
  bool IsLoaded() const override { return GetLoadedAd() != nullptr; }
  void ShowAd(AdsResultAction resultAction) override;
  void AddLastToWaterfall(IAds* ads) override { _interAds.Append(ads); }

 private:
  IAds* GetLoadedAd() const { return _interAds.FirstLoaded(); }
  AdUnitList _interAds;
};

}  // namespace app
