#pragma once
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"

namespace app {

// The size in screen pixels an image's rect takes on its canvas: the size its picture is worth
// decoding at. Transform scales (a press zoom, a pop-in) are left out; they pass.
class PictureSlot {
 public:
  static engine::Vec2 PixelSize(const engine::ui::Image& image);
};

}  // namespace app
