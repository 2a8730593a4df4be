/*
 * Shrinks pictures by area averaging in one pass over the source rows. FitSize picks the output
 * size, AxisSpans turns each axis into weights, and RowShrinker applies them: AddRow shrinks a row
 * along x, adds it to the output rows it overlaps and emits an output row once its last source row
 * is in. Colour sums stay multiplied by alpha until Emit divides it out. Rows must come top to
 * bottom, and Finish comes last because it moves the result out.
 */
#include "engine/gfx/ImageScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Shrinking 5 pixels to 2 gives a step of 2.5. Output 0 covers 0 to 2.5, so it starts at pixel 0
// with weights 0.4, 0.4, 0.2; output 1 covers 2.5 to 5, so it starts at pixel 2 with 0.2, 0.4,
// 0.4. Pixel 2 is shared, half to each.
Spans AxisSpans(int source, int target) {
  Spans spans;
  spans.first.resize(static_cast<size_t>(target));
  spans.count.resize(static_cast<size_t>(target));
  spans.offset.resize(static_cast<size_t>(target));
  const double step = static_cast<double>(source) / target;
  for (int i = 0; i < target; ++i) {
    // Rounding in the product may carry the last edge past the source; clamping it here, and
    // `last` below, keeps every index inside the row.
    double lo = i * step, hi = std::min((i + 1) * step, static_cast<double>(source));
    int first = static_cast<int>(std::floor(lo));
    int last = std::min(static_cast<int>(std::ceil(hi)), source);
    spans.first[static_cast<size_t>(i)] = first;
    spans.count[static_cast<size_t>(i)] = last - first;
    spans.offset[static_cast<size_t>(i)] = static_cast<int>(spans.weights.size());
    for (int s = first; s < last; ++s) {
      double covered = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
      spans.weights.push_back(static_cast<float>(covered / step));
    }
  }
  return spans;
}

// One source row shrunk along x: premultiplied R, G, B and the coverage for every output column.
void ShrinkRow(const uint8_t* line, int channels, const Spans& xs, float* out) {
  const bool alpha = channels == 4;
  const size_t columns = xs.first.size();
  for (size_t x = 0; x < columns; ++x) {
    float r = 0, g = 0, b = 0, a = 0;
    const uint8_t* p = line + static_cast<size_t>(xs.first[x]) * channels;
    const float* w = xs.weights.data() + xs.offset[x];
    for (int k = 0; k < xs.count[x]; ++k, p += channels) {
      // Without an alpha channel each pixel counts as alpha 255, so Emit can treat both layouts
      // alike. Two pixels of weight 0.5, one with red 200 and alpha 255, the other fully
      // transparent, give r = 25500 and a = 127.5; their quotient is 200 again, not a darkened
      // 100.
      float wa = alpha ? w[k] * p[3] : w[k] * 255.0f;
      r += wa * p[0];
      g += wa * p[1];
      b += wa * p[2];
      a += wa;
    }
    out[x * 4 + 0] = r;
    out[x * 4 + 1] = g;
    out[x * 4 + 2] = b;
    out[x * 4 + 3] = a;
  }
}

bool AllOpaque(const uint8_t* src, int width, int height, int pitch) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* line = src + static_cast<size_t>(y) * pitch;
    // The AND stays 255 only while every alpha byte has all its bits set, so one test per row is
    // enough. Pixels must be four bytes wide.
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
  // The tighter bound wins and scales both sides: 4000 x 3000 into 1000 x 1000 gives 0.25 and
  // 0.333, so the result is 1000 x 750.
  if (maxHeight > 0) scale = std::min(scale, static_cast<double>(maxHeight) / height);
  if (scale >= 1.0) return;
  // A very thin picture could round to nothing: a height of 2 at scale 0.1 gives 0, which is
  // raised to 1.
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
  // Source rows may be padded to `pitch`, while the output rows are packed, so even a plain copy
  // goes row by row.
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

  RowShrinker shrinker(sw, sh, channels, maxWidth, maxHeight);
  for (int y = 0; y < sh; ++y) shrinker.AddRow(src + static_cast<size_t>(y) * pitch);
  return shrinker.Finish();
}

RowShrinker::RowShrinker(int width, int height, int channels, int maxWidth, int maxHeight)
    : _sw(width), _sh(height), _channels(channels) {
  // The output size must be known before the spans and buffers below are sized from it.
  FitSize(width, height, maxWidth, maxHeight, _tw, _th);
  _xs = AxisSpans(_sw, _tw);
  _ys = AxisSpans(_sh, _th);
  const size_t rowFloats = static_cast<size_t>(_tw) * 4u;
  _shrunk.resize(rowFloats);
  _rows[0].assign(rowFloats, 0.0f);
  _rows[1].assign(rowFloats, 0.0f);
  // Colour and coverage apart: an opaque picture's colour is its texture as it stands.
  _out.resize(static_cast<size_t>(_tw) * _th * 3u);
  if (_channels == 4) _alpha.resize(static_cast<size_t>(_tw) * _th);
}

void RowShrinker::AddRow(const uint8_t* line) {
  const int sy = _next++;
  if (sy >= _sh) return;
  if (_channels == 4) {
    uint8_t all = 255;
    for (int x = 0; x < _sw; ++x) all &= line[x * 4 + 3];
    // Opacity is judged on the source bytes, not on the averages, where a single alpha of 254
    // could round away to 255.
    _opaque = _opaque && all == 255;
  }
  ShrinkRow(line, _channels, _xs, _shrunk.data());
  // Shrinking, a source row meets at most two output rows: the one being built and the next.
  for (int y = _current; y < _th && y <= _current + 1 && _ys.first[static_cast<size_t>(y)] <= sy; ++y) {
    // The place of this source row within the output row's span. With 5 rows shrunk to 2, source
    // row 2 is entry 2 of output row 0 and entry 0 of output row 1, and adds 0.2 of itself to
    // both.
    const int j = sy - _ys.first[static_cast<size_t>(y)];
    if (j >= _ys.count[static_cast<size_t>(y)]) continue;
    const float w = _ys.weights[static_cast<size_t>(_ys.offset[static_cast<size_t>(y)] + j)];
    // Neighbouring output rows differ in parity, so the two being summed never share a buffer.
    std::vector<float>& row = _rows[y % 2];
    for (size_t i = 0; i < row.size(); ++i) row[i] += w * _shrunk[i];
  }
  while (_current < _th &&
         _ys.first[static_cast<size_t>(_current)] + _ys.count[static_cast<size_t>(_current)] - 1 <= sy) {
    // This runs after the adding above, since the row just added may be the last one the output
    // row needs. Its buffer is then zeroed because output row `_current` + 2 sums into the same
    // one.
    Emit(_current);
    std::fill(_rows[_current % 2].begin(), _rows[_current % 2].end(), 0.0f);
    ++_current;
  }
}

void RowShrinker::Emit(int y) {
  const std::vector<float>& row = _rows[y % 2];
  uint8_t* dst = _out.data() + static_cast<size_t>(y) * _tw * 3u;
  uint8_t* alpha = _channels == 4 ? _alpha.data() + static_cast<size_t>(y) * _tw : nullptr;
  for (int x = 0; x < _tw; ++x, dst += 3) {
    const float* acc = &row[static_cast<size_t>(x) * 4u];
    // Sums are never negative: adding a half and truncating rounds to nearest.
    const float coverage = acc[3];
    // A fully transparent pixel has no colour to recover; it becomes black instead of dividing by
    // zero. The caps at 255 below absorb weights that sum to slightly over 1.
    const float unpremultiply = coverage > 0.0f ? 1.0f / coverage : 0.0f;
    for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>(std::min(acc[c] * unpremultiply + 0.5f, 255.0f));
    if (alpha) alpha[x] = static_cast<uint8_t>(std::min(coverage + 0.5f, 255.0f));
  }
}

std::shared_ptr<Texture> RowShrinker::Finish() {
  // A picture whose every pixel is opaque is kept without its alpha channel: a quarter less memory.
  if (_channels == 3 || _opaque) {
    _alpha = {};
    return std::make_shared<Texture>(_tw, _th, std::move(_out), 3);
  }
  // Colour and coverage were kept in separate arrays; here they are interleaved into four bytes
  // per pixel.
  std::vector<uint8_t> rgba(static_cast<size_t>(_tw) * _th * 4u);
  for (size_t i = 0; i < _alpha.size(); ++i) {
    std::copy_n(&_out[i * 3], 3, &rgba[i * 4]);
    rgba[i * 4 + 3] = _alpha[i];
  }
  _out = {};
  _alpha = {};
  return std::make_shared<Texture>(_tw, _th, std::move(rgba), 4);
}

}  // namespace engine
