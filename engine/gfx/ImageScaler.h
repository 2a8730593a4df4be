#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

// For one axis: the source pixels each output pixel covers and their weights (summing to 1), flat:
// output i takes `count[i]` weights from `weights[offset[i]]` on, for source pixels from `first[i]`.
struct Spans {
  std::vector<int> first, count, offset;
  std::vector<float> weights;
};

// The shrink of DownscaleToFit fed one source row at a time, top to bottom, so a decoder can hand
// over rows as it reads them and the full-size picture is never in memory. Holds two output rows of
// sums besides the result, whose coverage is kept apart until it is known to be needed.
class RowShrinker {
 public:
  RowShrinker(int width, int height, int channels, int maxWidth, int maxHeight);
  // `row` holds `width` pixels of `channels` bytes; rows past the height are ignored.
  void AddRow(const uint8_t* row);
  // After the last row: the shrunk picture (three channels when every pixel was opaque).
  std::shared_ptr<Texture> Finish();

 private:
  void Emit(int y);

  int _sw, _sh, _channels, _tw = 0, _th = 0;
  Spans _xs, _ys;
  std::vector<float> _shrunk;
  std::vector<float> _rows[2];
  std::vector<uint8_t> _out;    // R,G,B
  std::vector<uint8_t> _alpha;  // coverage, when the source has it
  int _next = 0;     // the source row expected next
  int _current = 0;  // the output row being built
  bool _opaque = true;
};

// The size a width x height picture takes to fit inside maxWidth x maxHeight with its aspect kept;
// never larger than the picture. A bound of 0 or less leaves that side free.
void FitSize(int width, int height, int maxWidth, int maxHeight, int& outWidth, int& outHeight);

// Shrinks a picture to fit the bounds by averaging, for every output pixel, the source pixels it
// covers (weighted by how much of each it covers), so thin lines and text stay sharp and nothing
// aliases. Colour is averaged weighted by alpha, so transparent pixels do not darken the edges.
// Returns `source` itself when it already fits. Safe on any thread.
std::shared_ptr<Texture> DownscaleToFit(const std::shared_ptr<Texture>& source, int maxWidth, int maxHeight);

// The same from rows of R,G,B (3 channels) or R,G,B,A (4) bytes `pitch` apart, such as a decoded
// surface, into a texture of as many channels (three when every pixel is opaque); always a new
// texture, a plain copy when the picture already fits.
std::shared_ptr<Texture> DownscaleToFit(const uint8_t* pixels, int width, int height, int pitch, int channels,
                                        int maxWidth, int maxHeight);

}  // namespace engine
