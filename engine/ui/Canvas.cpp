#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void Canvas::SetScaleFactor(float factor) { _scaleFactor = factor > 0.0f ? factor : 1.0f; }

Vec2 Canvas::Origin() const {
  Vec2 corners[4];
  rectTransform().GetWorldCorners(corners);
  return corners[0];
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPixels) const { return Origin() + screenPixels / _scaleFactor; }

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const { return (canvasPoint - Origin()) * _scaleFactor; }

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
  const GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  return root->GetComponent<Canvas>();
}

}  // namespace engine::ui
