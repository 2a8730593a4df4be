#pragma once

#include "Image.h"

namespace assetgen {

// The app's logo: a wooden crate block with a green download badge, 512 x 512 on transparency.
class LogoPainter {
 public:
  static constexpr int kSize = 512;
  static Image Paint();
  // The crate's 16 x 16 face texture: planks in a dark frame with a diagonal brace.
  static Image CrateFace(bool brace);
};

}  // namespace assetgen
