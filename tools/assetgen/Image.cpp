#include "Image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

Rgba ToRgba(const Vec3& colour, float alpha) {
  return {ToByte(colour.x), ToByte(colour.y), ToByte(colour.z), ToByte(alpha)};
}

Vec3 ToVec3(Rgba c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f};
}

Image::Image(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

void Image::Blend(int x, int y, Rgba c, float coverage) {
  if (!Contains(x, y)) return;
  float sa = static_cast<float>(c.a) / 255.0f * Clamp01(coverage);
  if (sa <= 0) return;
  Rgba& d = _pixels[Index(x, y)];
  float da = static_cast<float>(d.a) / 255.0f;
  float oa = sa + da * (1 - sa);
  auto channel = [&](uint8_t s, uint8_t dst) {
    float v = (static_cast<float>(s) * sa + static_cast<float>(dst) * da * (1 - sa)) / oa;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), ToByte(oa)};
}

void Image::Fill(Rgba c) { std::fill(_pixels.begin(), _pixels.end(), c); }

void Image::FillRect(int x, int y, int w, int h, Rgba c) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, _width), y1 = std::min(y + h, _height);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) Blend(px, py, c);
}

void Image::StrokeRect(int x, int y, int w, int h, int t, Rgba c) {
  FillRect(x, y, w, t, c);
  FillRect(x, y + h - t, w, t, c);
  FillRect(x, y + t, t, h - 2 * t, c);
  FillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Image::DrawScaled(const Image& src, int x, int y, int w, int h, float opacity) {
  if (w <= 0 || h <= 0) return;
  for (int py = 0; py < h; ++py) {
    int sy = py * src.Height() / h;
    for (int px = 0; px < w; ++px) {
      int sx = px * src.Width() / w;
      Blend(x + px, y + py, src.Get(sx, sy), opacity);
    }
  }
}

void Image::DrawSmooth(const Image& src, int x, int y, int w, int h, float opacity) {
  if (w <= 0 || h <= 0) return;
  for (int py = 0; py < h; ++py) {
    float fy = (static_cast<float>(py) + 0.5f) * static_cast<float>(src.Height()) / static_cast<float>(h) - 0.5f;
    int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, src.Height() - 1);
    int y1 = std::min(y0 + 1, src.Height() - 1);
    float ty = Clamp01(fy - static_cast<float>(y0));
    for (int px = 0; px < w; ++px) {
      float fx = (static_cast<float>(px) + 0.5f) * static_cast<float>(src.Width()) / static_cast<float>(w) - 0.5f;
      int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, src.Width() - 1);
      int x1 = std::min(x0 + 1, src.Width() - 1);
      float tx = Clamp01(fx - static_cast<float>(x0));
      float acc[4] = {0, 0, 0, 0};
      const Rgba corners[4] = {src.Get(x0, y0), src.Get(x1, y0), src.Get(x0, y1), src.Get(x1, y1)};
      const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(corners[i].a) * weights[i];
        acc[0] += static_cast<float>(corners[i].r) * a;
        acc[1] += static_cast<float>(corners[i].g) * a;
        acc[2] += static_cast<float>(corners[i].b) * a;
        acc[3] += a;
      }
      if (acc[3] <= 0) continue;
      Rgba c{static_cast<uint8_t>(std::lround(acc[0] / acc[3])), static_cast<uint8_t>(std::lround(acc[1] / acc[3])),
             static_cast<uint8_t>(std::lround(acc[2] / acc[3])), static_cast<uint8_t>(std::lround(std::min(acc[3], 255.0f)))};
      Blend(x + px, y + py, c, opacity);
    }
  }
}

Image Image::Downsampled(int factor) const {
  Image out(_width / factor, _height / factor);
  float n = static_cast<float>(factor * factor);
  for (int y = 0; y < out._height; ++y) {
    for (int x = 0; x < out._width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < factor; ++sy) {
        for (int sx = 0; sx < factor; ++sx) {
          Rgba p = Get(x * factor + sx, y * factor + sy);
          float pa = static_cast<float>(p.a);
          r += static_cast<float>(p.r) * pa;
          g += static_cast<float>(p.g) * pa;
          b += static_cast<float>(p.b) * pa;
          a += pa;
        }
      }
      if (a > 0) {
        out.Set(x, y, {static_cast<uint8_t>(std::lround(r / a)), static_cast<uint8_t>(std::lround(g / a)),
                       static_cast<uint8_t>(std::lround(b / a)), static_cast<uint8_t>(std::lround(a / n))});
      }
    }
  }
  return out;
}

Image Image::Cropped(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      if (Contains(x + px, y + py)) out.Set(px, py, Get(x + px, y + py));
  return out;
}

Image Image::Blurred(int radius, int passes) const {
  Image current = *this;
  if (radius <= 0) return current;
  for (int pass = 0; pass < passes; ++pass) {
    for (int axis = 0; axis < 2; ++axis) {
      Image next(_width, _height);
      int length = axis == 0 ? _width : _height;
      int lines = axis == 0 ? _height : _width;
      for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
          float acc[4] = {0, 0, 0, 0};
          int count = 0;
          for (int k = -radius; k <= radius; ++k) {
            int j = std::clamp(i + k, 0, length - 1);
            Rgba p = axis == 0 ? current.Get(j, line) : current.Get(line, j);
            acc[0] += p.r;
            acc[1] += p.g;
            acc[2] += p.b;
            acc[3] += p.a;
            ++count;
          }
          Rgba c{static_cast<uint8_t>(std::lround(acc[0] / static_cast<float>(count))),
                 static_cast<uint8_t>(std::lround(acc[1] / static_cast<float>(count))),
                 static_cast<uint8_t>(std::lround(acc[2] / static_cast<float>(count))),
                 static_cast<uint8_t>(std::lround(acc[3] / static_cast<float>(count)))};
          if (axis == 0) next.Set(i, line, c);
          else next.Set(line, i, c);
        }
      }
      current = std::move(next);
    }
  }
  return current;
}

}  // namespace assetgen
