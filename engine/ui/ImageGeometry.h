#pragma once
#include "engine/ui/UiMesh.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Builds image meshes in the rect's local space; the caller maps the positions to the canvas.
// uv rects are normalised over the sprite (0,0 bottom-left).
class ImageGeometry {
 public:
  static void Simple(UiMesh& mesh, Rect rect, Color color, Rect uv = {0, 0, 1, 1});
  // Nine-slice: `border` (left, bottom, right, top as x, y, width, height) in local units,
  // `uvBorder` the same edges as shares of the sprite. Borders wider than the rect shrink in
  // proportion. `fillCenter` false leaves the middle cell out.
  static void Sliced(UiMesh& mesh, Rect rect, Color color, Rect border, Rect uvBorder, bool fillCenter);
  // The part of the rect an image filled to `amount` (0..1) shows.
  static void Filled(UiMesh& mesh, Rect rect, Color color, FillMethod method, int origin, float amount,
                     bool clockwise, Rect uv = {0, 0, 1, 1});
  // For the linear methods: the shown part of the rect (for clipping procedural shapes).
  static Rect LinearFillRect(Rect rect, FillMethod method, int origin, float amount);
};

}  // namespace engine::ui
