#pragma once
#include <vector>

#include "engine/scene/RectTransform.h"

namespace app {

// Hierarchy helpers over scene-object transforms.
class TransformExtensions {
 public:
  static std::vector<engine::RectTransform*> GetChilds(const engine::RectTransform& t);
  // Destruction is carried out after the frame, so every child is still there to visit by index.
  static void DestroyAllChilds(const engine::RectTransform& t);
  // Second to last among its siblings (the scene's roots for a root); nothing for an only child.
  static void SetAsPrenultimateSibling(engine::RectTransform& t);
};

}  // namespace app
