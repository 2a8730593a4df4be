#pragma once
#include "app/ads/AdsResult.h"

namespace app {

// One full-screen ad unit of one network.
class IAds {
 public:
  virtual ~IAds() = default;
  // Shows the loaded ad; `resultAction` (may be empty) receives exactly one result per show.
  virtual void ShowAd(AdsResultAction resultAction) = 0;
  // True when an ad is loaded and ShowAd would show it now.
  virtual bool IsLoaded() const = 0;
  virtual void LoadAd() = 0;
};

}  // namespace app
