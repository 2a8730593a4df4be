#pragma once
#include <memory>

#include "engine/gfx/Texture.h"

namespace engine {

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
