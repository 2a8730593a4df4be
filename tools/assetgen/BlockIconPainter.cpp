#include "BlockIconPainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
Rgba Shaded(Rgba c, float k) {
  return {static_cast<uint8_t>(std::min(255.0f, static_cast<float>(c.r) * k)),
          static_cast<uint8_t>(std::min(255.0f, static_cast<float>(c.g) * k)),
          static_cast<uint8_t>(std::min(255.0f, static_cast<float>(c.b) * k)), c.a};
}
Rgba Sample(const Image& tex, float u, float v) {
  int x = std::clamp(static_cast<int>(u * static_cast<float>(tex.Width())), 0, tex.Width() - 1);
  int y = std::clamp(static_cast<int>(v * static_cast<float>(tex.Height())), 0, tex.Height() - 1);
  return tex.Get(x, y);
}
}  // namespace

Image BlockIconPainter::Paint(const BlockTextures& textures, Block block, int size) {
  return Paint(textures.Texture(block, Face::Top), textures.Texture(block, Face::Side), textures.Texture(block, Face::Side),
               size);
}

Image BlockIconPainter::Paint(const Image& top, const Image& left, const Image& right, int size, float outline) {
  // Drawn at 4x and reduced, so the cube's slanted edges are smooth while texels stay square.
  const int ss = 4;
  const float S = static_cast<float>(size * ss);
  const float cx = S / 2;
  // The cube fills the icon's width; it is a little shorter than wide, as in the game.
  const float q = S / 4 * 0.97f, h = S / 2 * 1.03f;
  Image big(size * ss, size * ss);
  for (int py = 0; py < size * ss; ++py)
    for (int px = 0; px < size * ss; ++px) {
      float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f - (S - (2 * q + h)) / 2;
      float u = ((x - cx) / (S / 2) + y / q) / 2, v = (y / q - (x - cx) / (S / 2)) / 2;
      auto edge = [&](float a, float b) { return outline > 0 && (a < outline || b < outline || a > 1 - outline || b > 1 - outline); };
      if (u >= 0 && u < 1 && v >= 0 && v < 1) {
        big.Set(px, py, edge(u, v) ? MakeRgba(0x1A1A1A) : Sample(top, u, v));
        continue;
      }
      if (x < cx) {
        float a = x / (S / 2);
        float w = (y - q - a * q) / h;
        if (a >= 0 && a < 1 && w >= 0 && w < 1)
          big.Set(px, py, edge(a, w) ? MakeRgba(0x141414) : Shaded(Sample(left, a, w), 0.8f));
      } else {
        float a = (x - cx) / (S / 2);
        float w = (y - 2 * q + a * q) / h;
        if (a >= 0 && a < 1 && w >= 0 && w < 1)
          big.Set(px, py, edge(a, w) ? MakeRgba(0x101010) : Shaded(Sample(right, a, w), 0.62f));
      }
    }
  return big.Downsampled(ss);
}

}  // namespace assetgen
