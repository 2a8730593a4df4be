#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

// Encodes pictures in memory through SDL_image, so they can go to a file or into a zip alike.
class ImageCodec {
 public:
  // Both throw std::runtime_error with SDL's message when encoding fails.
  static std::vector<uint8_t> EncodePng(const Image& image);
  static std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);
};

}  // namespace assetgen
