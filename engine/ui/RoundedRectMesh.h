#pragma once
#include "engine/ui/Painter.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

// Tessellates a rounded rectangle (shadow, border, fill) into flat-coloured triangles whose edges
// fade over one pixel, so any renderer that can blend vertex colours draws it antialiased.
class RoundedRectMesh {
 public:
  // `pixelsPerLocalUnit`: how many target pixels one local unit covers (sets the fringe width and
  // how finely the corners are divided).
  static void Build(UiMesh& out, const Affine2& localToCanvas, Rect localRect, const RoundedRectStyle& style,
                    float pixelsPerLocalUnit);
};

}  // namespace engine::ui
