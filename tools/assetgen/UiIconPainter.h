#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

// White interface glyphs on transparency, antialiased, 128 x 128.
class UiIconPainter {
 public:
  static constexpr int kSize = 128;

  // Names without extension: back, settings, sound_on, sound_off, info, star, share, close,
  // download, list, check, versions.
  static const std::vector<std::string>& Names();
  // Throws std::invalid_argument for an unknown name.
  static Image Paint(const std::string& name);
};

}  // namespace assetgen
