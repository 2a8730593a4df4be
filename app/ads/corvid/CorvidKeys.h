#pragma once
#include <string>

namespace app {

// Network A's ad-unit identifiers, one per role. NativeAdId is never loaded.
struct CorvidKeys {
  std::string AppOpenAdId;
  std::string BannerAdId;
  std::string InterstitialAdId;
  std::string RewardedAdId;
  std::string NativeAdId;

  // Network A's published sample units, used in test mode.
  static const CorvidKeys& TestKeys();
};

}  // namespace app
