#pragma once

#include <cstdint>
#include <vector>

#include "Vec3.h"

namespace assetgen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba MakeRgba(unsigned rgb, uint8_t alpha = 255) {
  return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
          static_cast<uint8_t>(rgb & 0xFF), alpha};
}
Rgba ToRgba(const Vec3& colour, float alpha = 1.0f);
Vec3 ToVec3(Rgba c);

// A straight (not premultiplied) RGBA8 picture with the few drawing operations the painters share.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  Rgba Get(int x, int y) const { return _pixels[Index(x, y)]; }
  void Set(int x, int y, Rgba c) {
    if (Contains(x, y)) _pixels[Index(x, y)] = c;
  }
  // Source-over blend of one pixel; `coverage` scales the source alpha.
  void Blend(int x, int y, Rgba c, float coverage = 1.0f);

  void Fill(Rgba c);
  void FillRect(int x, int y, int w, int h, Rgba c);
  // Outline of `thickness` pixels inside the rectangle.
  void StrokeRect(int x, int y, int w, int h, int thickness, Rgba c);
  // Blends `src` scaled to w x h with nearest-neighbour sampling (keeps pixel art crisp).
  void DrawScaled(const Image& src, int x, int y, int w, int h, float opacity = 1.0f);
  // Blends `src` scaled with bilinear filtering (photos, renders).
  void DrawSmooth(const Image& src, int x, int y, int w, int h, float opacity = 1.0f);
  void Draw(const Image& src, int x, int y) { DrawScaled(src, x, y, src.Width(), src.Height()); }

  // Average of factor x factor blocks, weighted by alpha.
  Image Downsampled(int factor) const;
  Image Cropped(int x, int y, int w, int h) const;
  // Separable box blur applied `passes` times (three passes approximate a Gaussian).
  Image Blurred(int radius, int passes = 3) const;

  const std::vector<Rgba>& Pixels() const { return _pixels; }
  std::vector<Rgba>& Pixels() { return _pixels; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x); }

  int _width = 0;
  int _height = 0;
  std::vector<Rgba> _pixels;
};

}  // namespace assetgen
