#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

namespace app {

// Lays out its object's children by rules rather than fixed numbers: `arrange` gets the object's
// rectangle size and places the children; it runs when the component wakes and again whenever that
// size changes (a banner appearing, another screen shape), before the frame is drawn.
class ResponsiveLayout : public engine::Component {
 public:
  std::function<void(engine::Vec2 size)> arrange;

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void LateUpdate() override;
  // Arranges now, whatever the size.
  void Refresh();

  // Wider than tall by a margin: the screens switch to side-by-side columns.
  static bool IsLandscape(engine::Vec2 size) { return size.x > size.y * 1.15f; }
  // Puts `object` with its centre at `centre` and the size `size`, both in its parent's units
  // measured from the parent's bottom-left corner.
  static void Place(engine::GameObject* object, engine::Vec2 centre, engine::Vec2 size);

 private:
  engine::Vec2 _arrangedFor{-1.0f, -1.0f};
};

}  // namespace app
