#include <gtest/gtest.h>

#include "engine/gfx/ImageScaler.h"

using namespace engine;

namespace {

TexturePtr Filled(int w, int h, const std::function<std::array<uint8_t, 4>(int, int)>& pixel) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4u);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto p = pixel(x, y);
      std::copy(p.begin(), p.end(), rgba.begin() + (static_cast<size_t>(y) * w + x) * 4);
    }
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

std::array<uint8_t, 4> At(const Texture& t, int x, int y) {
  const int n = t.Channels();
  const uint8_t* p = t.Pixels().data() + (static_cast<size_t>(y) * t.Width() + x) * n;
  return {p[0], p[1], p[2], n == 4 ? p[3] : uint8_t{255}};
}

}  // namespace

TEST(ImageScalerTest, FitsInsideTheBoundsKeepingTheAspectAndNeverGrows) {
  struct Case {
    int w, h, maxW, maxH, wantW, wantH;
  };
  const Case cases[] = {
      {1280, 720, 976, 592, 976, 549},  // the width binds
      {1280, 720, 248, 248, 248, 140},  // a square slot
      {720, 1280, 976, 592, 333, 592},  // the height binds
      {1280, 720, 0, 360, 640, 360},    // a free side
      {300, 200, 976, 592, 300, 200},   // already small: unchanged
      {1280, 720, 0, 0, 1280, 720},     // no bounds
      {4000, 1, 10, 10, 10, 1},         // never below one pixel
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    FitSize(c.w, c.h, c.maxW, c.maxH, w, h);
    EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h << " in " << c.maxW << "x" << c.maxH;
    EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h << " in " << c.maxW << "x" << c.maxH;
  }
}

TEST(ImageScalerTest, AFittingPictureIsReturnedAsItIs) {
  auto source = Filled(8, 4, [](int, int) { return std::array<uint8_t, 4>{1, 2, 3, 4}; });
  EXPECT_EQ(DownscaleToFit(source, 8, 4), source);
  EXPECT_EQ(DownscaleToFit(source, 0, 0), source);
  EXPECT_EQ(DownscaleToFit(nullptr, 8, 4), nullptr);
}

TEST(ImageScalerTest, EachPixelAveragesTheAreaItCovers) {
  // Black and white columns, halved: every output pixel covers one of each, so all are mid grey;
  // a nearest-pixel shrink would give all black or all white.
  auto stripes = Filled(8, 4, [](int x, int) {
    uint8_t v = x % 2 ? 255 : 0;
    return std::array<uint8_t, 4>{v, v, v, 255};
  });
  auto half = DownscaleToFit(stripes, 4, 2);
  ASSERT_EQ(half->Width(), 4);
  ASSERT_EQ(half->Height(), 2);
  EXPECT_EQ(half->Channels(), 3) << "an opaque picture needs no alpha";
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(*half, x, y), (std::array<uint8_t, 4>{128, 128, 128, 255}));

  // A shrink by 3/2: the middle output pixel takes half of source pixel 1 and half of pixel 2.
  auto ramp = Filled(3, 1, [](int x, int) { return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 90), 0, 0, 255}; });
  auto two = DownscaleToFit(ramp, 2, 0);
  ASSERT_EQ(two->Width(), 2);
  EXPECT_EQ(At(*two, 0, 0)[0], 30);   // (0 + 0.5 * 90) / 1.5
  EXPECT_EQ(At(*two, 1, 0)[0], 150);  // (0.5 * 90 + 180) / 1.5
}

TEST(ImageScalerTest, TransparentPixelsDoNotDarkenTheColourTheyAreAveragedWith) {
  // Opaque red beside fully transparent black: the average stays red, at half coverage.
  auto edge = Filled(2, 2, [](int x, int) {
    return x == 0 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 0, 0};
  });
  auto one = DownscaleToFit(edge, 1, 1);
  EXPECT_EQ(one->Channels(), 4);
  EXPECT_EQ(At(*one, 0, 0), (std::array<uint8_t, 4>{255, 0, 0, 128}));
  auto clear = DownscaleToFit(Filled(2, 2, [](int, int) { return std::array<uint8_t, 4>{9, 9, 9, 0}; }), 1, 1);
  EXPECT_EQ(At(*clear, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}
