#pragma once
#include "engine/scene/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Conversions between screen pixels (origin bottom-left, y up) and the canvas a rect lives on,
// through its root canvas's origin and scale factor (identity outside any canvas).
class RectTransformUtility {
 public:
  static Vec2 ScreenToCanvas(const RectTransform& onCanvasOf, Vec2 screenPoint);
  static Vec2 CanvasToScreen(const RectTransform& onCanvasOf, Vec2 canvasPoint);
  // The screen point in the rect's local space (relative to its pivot). False if it cannot be
  // mapped (a rect scaled to nothing).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
  // Screen-space bounds of the rect's corners: x, y of the bottom-left, width, height in pixels.
  static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine::ui
