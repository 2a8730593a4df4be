#pragma once
#include "engine/scene/GameObject.h"

namespace app {

// Component lookups over scene objects.
class SceneObjectExtensions {
 public:
  // The object's component of kind T, added first when it has none.
  template <class T>
  static T* GetOrAddComponent(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }
};

}  // namespace app
