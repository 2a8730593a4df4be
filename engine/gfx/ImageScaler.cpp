#include "engine/gfx/ImageScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// For one axis: the source pixels each output pixel covers and their weights (summing to 1).
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> AxisSpans(int source, int target) {
  std::vector<Span> spans(static_cast<size_t>(target));
  const double step = static_cast<double>(source) / target;
  for (int i = 0; i < target; ++i) {
    double lo = i * step, hi = std::min((i + 1) * step, static_cast<double>(source));
    int first = static_cast<int>(std::floor(lo));
    int last = std::min(static_cast<int>(std::ceil(hi)), source);
    Span& span = spans[static_cast<size_t>(i)];
    span.first = first;
    for (int s = first; s < last; ++s) {
      double covered = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
      span.weights.push_back(static_cast<float>(covered / step));
    }
  }
  return spans;
}

}  // namespace

void FitSize(int width, int height, int maxWidth, int maxHeight, int& outWidth, int& outHeight) {
  outWidth = width;
  outHeight = height;
  if (width <= 0 || height <= 0) return;
  double scale = 1.0;
  if (maxWidth > 0) scale = std::min(scale, static_cast<double>(maxWidth) / width);
  if (maxHeight > 0) scale = std::min(scale, static_cast<double>(maxHeight) / height);
  if (scale >= 1.0) return;
  outWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  outHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
}

std::shared_ptr<Texture> DownscaleToFit(const std::shared_ptr<Texture>& source, int maxWidth, int maxHeight) {
  if (!source) return source;
  const int sw = source->Width(), sh = source->Height();
  int tw = 0, th = 0;
  FitSize(sw, sh, maxWidth, maxHeight, tw, th);
  if (tw == sw && th == sh) return source;

  const std::vector<Span> xs = AxisSpans(sw, tw), ys = AxisSpans(sh, th);
  const uint8_t* src = source->Pixels().data();
  // Premultiplied sums of one output row, built from the source rows it covers.
  std::vector<float> row(static_cast<size_t>(tw) * 4u);
  std::vector<uint8_t> out(static_cast<size_t>(tw) * th * 4u);
  for (int y = 0; y < th; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    const Span& vy = ys[static_cast<size_t>(y)];
    for (size_t j = 0; j < vy.weights.size(); ++j) {
      const uint8_t* line = src + static_cast<size_t>(vy.first + static_cast<int>(j)) * sw * 4u;
      const float wy = vy.weights[j];
      for (int x = 0; x < tw; ++x) {
        const Span& vx = xs[static_cast<size_t>(x)];
        float r = 0, g = 0, b = 0, a = 0;
        const uint8_t* p = line + static_cast<size_t>(vx.first) * 4u;
        for (float wx : vx.weights) {
          float wa = wx * p[3];
          r += wa * p[0];
          g += wa * p[1];
          b += wa * p[2];
          a += wa;
          p += 4;
        }
        float* acc = &row[static_cast<size_t>(x) * 4u];
        acc[0] += wy * r;
        acc[1] += wy * g;
        acc[2] += wy * b;
        acc[3] += wy * a;
      }
    }
    uint8_t* dst = out.data() + static_cast<size_t>(y) * tw * 4u;
    for (int x = 0; x < tw; ++x) {
      const float* acc = &row[static_cast<size_t>(x) * 4u];
      float alpha = acc[3];
      for (int c = 0; c < 3; ++c)
        dst[x * 4 + c] = alpha > 0.0f ? static_cast<uint8_t>(std::clamp(std::lround(acc[c] / alpha), 0L, 255L)) : 0;
      dst[x * 4 + 3] = static_cast<uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
    }
  }
  return std::make_shared<Texture>(tw, th, std::move(out));
}

}  // namespace engine
