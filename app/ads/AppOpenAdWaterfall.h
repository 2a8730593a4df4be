#pragma once
#include "app/ads/AdUnitList.h"
#include "app/ads/AdWaterfallBaseClass.h"

namespace app {

// App-open ads. While one of its ads is on screen, further requests are ignored without a callback.
class AppOpenAdWaterfall final : public AdWaterfallBaseClass {
 public:
  bool IsLoaded() const override { return GetLoadedAd() != nullptr; }
  void ShowAd(AdsResultAction resultAction) override;
  void AddLastToWaterfall(IAds* ads) override { _appOpenAds.Append(ads); }

 private:
  IAds* GetLoadedAd() const { return _appOpenAds.FirstLoaded(); }
  AdUnitList _appOpenAds;
  bool _isAppOpenClosed = true;
};

}  // namespace app
