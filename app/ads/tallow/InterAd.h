#pragma once
#include "app/ads/tallow/TallowFullScreenAdapter.h"

namespace app::tallow {

// Network B's interstitial ("Interstitial_Android"). Stops time-driven animation while on screen;
// a failed show is an Error.
class InterAd final : public TallowFullScreenAdapter {
 public:
  static constexpr const char* PlacementId = "Interstitial_Android";

  InterAd() : TallowFullScreenAdapter(PlacementId, "inter", AdsResult::Error) {}

 private:
  void BeforeShow() override;
  void BeforeResult() override;
};

}  // namespace app::tallow
