#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

// The automation driver's view of a subtree: every object (inactive ones included) with its name,
// full path, active flags, screen rect in pixels (origin bottom-left) and what its widgets show.
class SceneJson {
 public:
  using ScreenRectOf = std::function<Rect(const GameObject&)>;
  static nlohmann::json Describe(const GameObject& object, const ScreenRectOf& screenRect);
};

}  // namespace engine
