#pragma once
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Finds what a screen point lands on: the last drawn (top-most) active, enabled graphic with
// raycastTarget whose shape contains the point, inside every RectMask2D above it, and not under a
// canvas group that lets pointers through. Roots are searched as they are drawn, later roots on top.
class UiRaycaster {
 public:
  static GameObject* Raycast(Vec2 screenPoint);
};

}  // namespace engine::ui
