#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/gfx/Screen.h"
#include "engine/sdk/BannerAdObject.h"

using engine::Rect;
using engine::Screen;

// Banners are sized as anchored adaptive banners: 50 to 90 dp tall by the safe width, never more
// than 15% of the screen's height, with the shorter side of the screen counted as 360 dp.
TEST(BannerSize, HeightFollowsTheScreenInDensityIndependentPixels) {
  struct Case {
    int width, height;
    Rect safe;
    float pixels;
  } cases[] = {
      {720, 1280, {0, 0, 720, 1280}, 108},       // density 2: 54 dp
      {1080, 1920, {0, 0, 1080, 1920}, 162},     // density 3: 54 dp
      {1440, 3120, {0, 0, 1440, 3120}, 216},     // density 4: 54 dp
      {1080, 2340, {0, 90, 1080, 2130}, 162},    // a notch changes nothing across
      {1920, 1080, {0, 0, 1920, 1080}, 162},     // wide, but held to 15% of 360 dp
      {2400, 1080, {120, 0, 2160, 1080}, 162},
      {2000, 2000, {0, 0, 2000, 2000}, 300},     // square: 54 dp at density 5.6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::Set(c.width, c.height, c.safe);
    float density = static_cast<float>(std::min(c.width, c.height)) / 360.0f;
    float dp = engine::sdk::BannerHeightInPixels() / density;
    EXPECT_GE(dp, 50.0f - 0.5f);
    EXPECT_LE(dp, 90.0f + 0.5f);
    EXPECT_FLOAT_EQ(engine::sdk::BannerHeightInPixels(), c.pixels);
  }
  Screen::Set(1080, 1920, Rect(0, 0, 1080, 1920));
}
