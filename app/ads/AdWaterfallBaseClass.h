#pragma once
#include "app/ads/AdsResult.h"

namespace app {

class IAds;

// A full-screen format's waterfall: units tried in the order they were added.
class AdWaterfallBaseClass {
 public:
  virtual ~AdWaterfallBaseClass() = default;
  virtual bool IsLoaded() const = 0;
  virtual void ShowAd(AdsResultAction resultAction) = 0;
  virtual void AddLastToWaterfall(IAds* ads) = 0;
};

}  // namespace app
