#pragma once
#include <array>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"

namespace app {

// Geometry helpers over rect transforms. World corners come bottom-left, top-left, top-right,
// bottom-right, as the engine reports them.
class RectTransformExtensions {
 public:
  // The offset of the pivot from the anchored position, scaled by the size delta.
  static engine::Vec2 GetAnchoredPositionWithPivot(const engine::RectTransform& t);
  // Moves the pivot and compensates the anchored position so the rectangle stays where it was
  // (exact for rectangles whose anchors meet in one point, where the size delta is the size).
  static void SetPivotWithSamePosition(engine::RectTransform& t, engine::Vec2 newPivot);
  // Anchors, anchored position and pivot of `from`, then its rect width and height.
  static void CopySizeAndPosition(engine::RectTransform& to, const engine::RectTransform& from);
  static engine::Vec2 GetSizeWithCurrentAnchors(const engine::RectTransform& t);
  // Throws std::out_of_range outside the children.
  static engine::RectTransform* GetChildRect(const engine::RectTransform& t, int index);
  static std::vector<engine::RectTransform*> GetChildsRect(const engine::RectTransform& t);
  static std::array<engine::Vec2, 4> GetWorldCorners(const engine::RectTransform& t);
};

}  // namespace app
