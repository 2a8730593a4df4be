#pragma once

namespace app {

// The price of an install on one visit of the add-on page.
enum class RewardAdType {
  InterAd = 0,   // an interstitial, then the install whatever became of it
  RewardAd = 1,  // the rewarded-ad dialog; only its close button stops the install
};

}  // namespace app
