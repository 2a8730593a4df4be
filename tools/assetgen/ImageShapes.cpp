#include "ImageShapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  float cx = x + w / 2, cy = y + h / 2;
  float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

template <typename Distance>
void Cover(Image& target, float x0, float y0, float x1, float y1, Rgba colour, Distance distance) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(target.Width(), static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(target.Height(), static_cast<int>(std::ceil(y1)) + 1);
  for (int py = iy0; py < iy1; ++py)
    for (int px = ix0; px < ix1; ++px) {
      float d = distance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) target.Blend(px, py, colour, coverage);
    }
}
}  // namespace

void ImageShapes::RoundedRect(Image& t, float x, float y, float w, float h, float r, Rgba c) {
  Cover(t, x, y, x + w, y + h, c, [&](float px, float py) { return RoundedRectDistance(px, py, x, y, w, h, r); });
}

void ImageShapes::RoundedFrame(Image& t, float x, float y, float w, float h, float r, float thickness, Rgba c) {
  Cover(t, x, y, x + w, y + h, c, [&](float px, float py) {
    float d = RoundedRectDistance(px, py, x, y, w, h, r);
    return std::max(d, -d - thickness);
  });
}

void ImageShapes::Circle(Image& t, float cx, float cy, float r, Rgba c) {
  Cover(t, cx - r, cy - r, cx + r, cy + r, c,
        [&](float px, float py) { return std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r; });
}

void ImageShapes::Ring(Image& t, float cx, float cy, float r, float thickness, Rgba c) {
  Cover(t, cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
    float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;
    return std::max(d, -d - thickness);
  });
}

void ImageShapes::VerticalGradient(Image& t, Rgba top, Rgba bottom) {
  for (int y = 0; y < t.Height(); ++y) {
    float k = static_cast<float>(y) / static_cast<float>(std::max(1, t.Height() - 1));
    Rgba c = ToRgba(Lerp(ToVec3(top), ToVec3(bottom), k),
                    (static_cast<float>(top.a) * (1 - k) + static_cast<float>(bottom.a) * k) / 255.0f);
    for (int x = 0; x < t.Width(); ++x) t.Blend(x, y, c);
  }
}

void ImageShapes::RoundedPicture(Image& t, const Image& picture, int x, int y, int w, int h, float r) {
  Image scaled(w, h);
  scaled.DrawSmooth(picture, 0, 0, w, h);
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      float d = RoundedRectDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, 0, 0,
                                    static_cast<float>(w), static_cast<float>(h), r);
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) t.Blend(x + px, y + py, scaled.Get(px, py), coverage);
    }
}

}  // namespace assetgen
