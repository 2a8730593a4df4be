#include "app/layouts/BannerClearance.h"

#include <cmath>

#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"

namespace app {

void BannerClearance::Apply() {
  float pixels = bannerHeightInPixels ? bannerHeightInPixels() : 0.0f;
  float screenHeight = static_cast<float>(engine::Screen::Height());
  float units = 0.0f;
  if (canvas && screenHeight > 0.0f) units = std::ceil(pixels * canvas->rect().height / screenHeight);
  auto& t = gameObject().Transform();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition({0, units / 2});
  t.SetSizeDelta({0, -units});
}

}  // namespace app
