#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

// Flags of the interface languages, drawn as vectors with rounded, transparent corners.
class FlagPainter {
 public:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 170;

  // Locale codes that have a flag, in the order the app lists its languages.
  static const std::vector<std::string>& Locales();
  // Throws std::invalid_argument for a code without a flag.
  static Image Paint(const std::string& locale);
};

}  // namespace assetgen
