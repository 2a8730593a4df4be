#pragma once
#include <memory>
#include <string>

#include "engine/sdk/TallowTypes.h"

namespace engine::sdk {

// The Tallow ads SDK (simulated network B). Main thread only: every listener is called on the main
// thread, some time after the call (the configured latencies), and only while it is still alive.
//
// Ads are addressed by placement. The simulated game has the three placements a new Tallow game
// starts with: "Interstitial_Android", "Rewarded_Android" and "Banner_Android" (see TallowBanner);
// any other placement fails with InvalidArgument.
//
// A show puts "Host/TallowFullscreenAd" on screen with a closeButton and a skipButton; the rewarded
// placement counts down `rewardAfter` seconds. Closing completes the show as Completed (a rewarded
// ad closed before its countdown ends as Skipped); skipping completes it as Skipped. A placement
// must be loaded again after every show.
class TallowAds {
 public:
  static constexpr const char* kInterstitialPlacement = "Interstitial_Android";
  static constexpr const char* kRewardedPlacement = "Rewarded_Android";

  static bool IsInitialized();
  static void Initialize(const std::string& gameId, bool testMode,
                         std::weak_ptr<ITallowInitializationListener> listener);
  static void Load(const std::string& placementId, std::weak_ptr<ITallowLoadListener> listener);
  static void Show(const std::string& placementId, std::weak_ptr<ITallowShowListener> listener);
  static bool IsTestMode();
};

}  // namespace engine::sdk
