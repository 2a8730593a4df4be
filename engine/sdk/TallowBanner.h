#pragma once
#include <string>

#include "engine/sdk/TallowTypes.h"

namespace engine::sdk {

// Tallow's banner (simulated network B), main thread only: one banner, "Host/TallowBanner". Load
// fetches it and answers through the options' callbacks on the main thread; a loaded banner is on
// screen only between Show and Hide, at the position set last (the top centre until SetPosition).
// A loaded banner refreshes itself every `refreshAfter` seconds and calls the load callback again.
class TallowBanner {
 public:
  static constexpr const char* kBannerPlacement = "Banner_Android";

  static void SetPosition(TallowBannerPosition position);
  static void Load(const std::string& placementId, const TallowBannerLoadOptions& options);
  static void Show(const std::string& placementId);
  // Takes the banner off screen; `destroy` also drops the loaded banner.
  static void Hide(bool destroy = false);

  static TallowBannerPosition Position();
  static bool IsLoaded();
  // The height the banner takes on the current screen, in screen pixels.
  static float HeightInPixels();
};

}  // namespace engine::sdk
