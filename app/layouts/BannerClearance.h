#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace app {

// Keeps its rectangle (the screens' safe zone) clear of the banner at the bottom of the safe area:
// every frame it asks how tall the banner on screen is and ends the rectangle above it, so the
// screens' own layout rules reflow when a banner appears or the screen changes.
class BannerClearance : public engine::Component {
 public:
  // The banner's height in screen pixels (0 while none is shown).
  std::function<float()> bannerHeightInPixels;
  // The canvas whose units the rectangle is measured in.
  engine::RectTransform* canvas = nullptr;

  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }
  void Apply();
};

}  // namespace app
