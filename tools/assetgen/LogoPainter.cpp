#include "LogoPainter.h"

#include <cstdlib>

#include "BlockIconPainter.h"
#include "Rng.h"
#include "VectorCanvas.h"

namespace assetgen {

Image LogoPainter::CrateFace(bool brace) {
  Image img(16, 16);
  Rng rng(512);
  const Vec3 plank = Hex(0xB98A4E), frame = Hex(0x6A4424), brass = Hex(0xE2B84A);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      Vec3 c = plank * (1 + rng.Range(-0.05f, 0.05f));
      if (y % 4 == 3) c = plank * 0.72f;
      bool border = x < 2 || y < 2 || x > 13 || y > 13;
      bool diagonal = brace && std::abs(x - y) <= 1 && !border;
      if (border || diagonal) c = frame * (1 + rng.Range(-0.05f, 0.05f));
      if ((x == 0 || x == 15 || y == 0 || y == 15)) c = frame * 0.7f;
      if ((x == 1 || x == 14) && (y == 1 || y == 14)) c = brass;  // nails at the corners
      img.Set(x, y, ToRgba(c));
    }
  return img;
}

Image LogoPainter::Paint() {
  const float S = static_cast<float>(kSize);
  VectorCanvas shadow(kSize, kSize, 2);
  shadow.FillShape(0, 0, S, S,
                   [&](float x, float y) {
                     float dx = (x - S * 0.47f) / (S * 0.38f), dy = (y - S * 0.88f) / (S * 0.07f);
                     return dx * dx + dy * dy <= 1;
                   },
                   MakeRgba(0x000000, 70));
  Image logo = shadow.Resolve();

  const int crate = 400;
  Image top = CrateFace(false), side = CrateFace(true);
  logo.Draw(BlockIconPainter::Paint(top, side, side, crate, 0.018f), 36, 40);

  VectorCanvas badge(kSize, kSize, 4);
  const float bx = 392, by = 384;
  badge.FillCircle(bx, by, 96, MakeRgba(0xFFFFFF));
  badge.FillCircle(bx, by, 84, MakeRgba(0x2E9E3E));
  badge.FillCircle(bx, by - 4, 78, MakeRgba(0x45C255));
  badge.StrokeLine({bx, by - 46}, {bx, by + 28}, 22, MakeRgba(0xFFFFFF));
  badge.StrokePolyline({{bx - 36, by - 4}, {bx, by + 32}, {bx + 36, by - 4}}, 22, MakeRgba(0xFFFFFF));
  badge.StrokeLine({bx - 44, by + 56}, {bx + 44, by + 56}, 14, MakeRgba(0xFFFFFF));
  logo.Draw(badge.Resolve(), 0, 0);
  return logo;
}

}  // namespace assetgen
