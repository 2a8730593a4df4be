#pragma once

namespace engine::sdk {

// Corvid's published sample ad units. Apps load these while they are being developed or tested:
// they always serve test ads and never count as real traffic. One per role:
//
//   role           identifier
//   app open       crv-sample/0000000001-app-open
//   banner         crv-sample/0000000002-banner
//   interstitial   crv-sample/0000000003-interstitial
//   rewarded       crv-sample/0000000004-rewarded
//   native         crv-sample/0000000005-native
//
// The simulator answers every non-empty identifier the same way (as its configuration says); the
// sample ones are what test builds are expected to use.
struct CorvidSampleUnits {
  static constexpr const char* kAppOpen = "crv-sample/0000000001-app-open";
  static constexpr const char* kBanner = "crv-sample/0000000002-banner";
  static constexpr const char* kInterstitial = "crv-sample/0000000003-interstitial";
  static constexpr const char* kRewarded = "crv-sample/0000000004-rewarded";
  static constexpr const char* kNative = "crv-sample/0000000005-native";
};

}  // namespace engine::sdk
