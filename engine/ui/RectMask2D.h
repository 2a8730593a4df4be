#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine::ui {

// Clips what its object and its descendants draw, and where they catch pointers, to the object's
// rect (its axis-aligned canvas bounds). Scroll viewports carry one.
class RectMask2D : public Component {
 public:
  Rect CanvasRect() const;
};

}  // namespace engine::ui
