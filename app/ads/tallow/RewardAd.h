#pragma once
#include "app/ads/tallow/TallowFullScreenAdapter.h"

namespace app::tallow {

// Network B's rewarded ad ("Rewarded_Android"). A failed show is NotReady (unlike the
// interstitial's Error).
class RewardAd final : public TallowFullScreenAdapter {
 public:
  static constexpr const char* PlacementId = "Rewarded_Android";

  RewardAd() : TallowFullScreenAdapter(PlacementId, "reward", AdsResult::NotReady) {}
};

}  // namespace app::tallow
