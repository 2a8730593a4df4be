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

bool AllOpaque(const uint8_t* src, int width, int height, int pitch) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* line = src + static_cast<size_t>(y) * pitch;
    uint8_t all = 255;
    for (int x = 0; x < width; ++x) all &= line[x * 4 + 3];
    if (all != 255) return false;
  }
  return true;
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
  int tw = 0, th = 0;
  FitSize(source->Width(), source->Height(), maxWidth, maxHeight, tw, th);
  if (tw == source->Width() && th == source->Height()) return source;
  return DownscaleToFit(source->Pixels().data(), source->Width(), source->Height(),
                        source->Width() * source->Channels(), source->Channels(), maxWidth, maxHeight);
}

std::shared_ptr<Texture> DownscaleToFit(const uint8_t* src, int sw, int sh, int pitch, int channels, int maxWidth,
                                        int maxHeight) {
  int tw = 0, th = 0;
  FitSize(sw, sh, maxWidth, maxHeight, tw, th);
  const bool alpha = channels == 4;
  // A picture whose every pixel is opaque is kept without its alpha channel: a quarter less memory.
  const int outChannels = alpha && AllOpaque(src, sw, sh, pitch) ? 3 : channels;
  const size_t outRow = static_cast<size_t>(tw) * outChannels;
  std::vector<uint8_t> out(outRow * th);
  if (tw == sw && th == sh) {
    for (int y = 0; y < sh; ++y) {
      const uint8_t* line = src + static_cast<size_t>(y) * pitch;
      uint8_t* dst = out.data() + y * outRow;
      if (outChannels == channels) std::copy_n(line, outRow, dst);
      else
        for (int x = 0; x < sw; ++x, line += channels, dst += 3) std::copy_n(line, 3, dst);
    }
    return std::make_shared<Texture>(tw, th, std::move(out), outChannels);
  }

  const std::vector<Span> xs = AxisSpans(sw, tw), ys = AxisSpans(sh, th);
  // Premultiplied sums of one output row, built from the source rows it covers.
  std::vector<float> row(static_cast<size_t>(tw) * 4u);
  for (int y = 0; y < th; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    const Span& vy = ys[static_cast<size_t>(y)];
    for (size_t j = 0; j < vy.weights.size(); ++j) {
      const uint8_t* line = src + static_cast<size_t>(vy.first + static_cast<int>(j)) * pitch;
      const float wy = vy.weights[j];
      for (int x = 0; x < tw; ++x) {
        const Span& vx = xs[static_cast<size_t>(x)];
        float r = 0, g = 0, b = 0, a = 0;
        const uint8_t* p = line + static_cast<size_t>(vx.first) * channels;
        for (float wx : vx.weights) {
          float wa = alpha ? wx * p[3] : wx * 255.0f;
          r += wa * p[0];
          g += wa * p[1];
          b += wa * p[2];
          a += wa;
          p += channels;
        }
        float* acc = &row[static_cast<size_t>(x) * 4u];
        acc[0] += wy * r;
        acc[1] += wy * g;
        acc[2] += wy * b;
        acc[3] += wy * a;
      }
    }
    uint8_t* dst = out.data() + static_cast<size_t>(y) * outRow;
    for (int x = 0; x < tw; ++x, dst += outChannels) {
      const float* acc = &row[static_cast<size_t>(x) * 4u];
      float coverage = acc[3];
      for (int c = 0; c < 3; ++c)
        dst[c] = coverage > 0.0f ? static_cast<uint8_t>(std::clamp(std::lround(acc[c] / coverage), 0L, 255L)) : 0;
      if (outChannels == 4) dst[3] = static_cast<uint8_t>(std::clamp(std::lround(coverage), 0L, 255L));
    }
  }
  return std::make_shared<Texture>(tw, th, std::move(out), outChannels);
}

}  // namespace engine
