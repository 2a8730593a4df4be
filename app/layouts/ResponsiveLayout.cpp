#include "app/layouts/ResponsiveLayout.h"

#include "engine/scene/GameObject.h"

namespace app {

void ResponsiveLayout::LateUpdate() {
  engine::Vec2 size = gameObject().Transform().Size();
  if (size.x != _arrangedFor.x || size.y != _arrangedFor.y) Refresh();
}

void ResponsiveLayout::Refresh() {
  engine::Vec2 size = gameObject().Transform().Size();
  _arrangedFor = size;
  if (arrange && size.x > 0.0f && size.y > 0.0f) arrange(size);
}

void ResponsiveLayout::Place(engine::GameObject* object, engine::Vec2 centre, engine::Vec2 size) {
  auto& t = object->Transform();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition(centre);
  t.SetSizeDelta(size);
}

}  // namespace app
