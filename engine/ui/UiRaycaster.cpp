#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {

void Walk(GameObject& object, Vec2 point, bool blocks, GameObject*& hit) {
  if (!object.ActiveInHierarchy()) return;
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->IsEnabled()) continue;
    blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
  }
  for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    if (!mask->IsEnabled()) continue;
    Rect r = mask->CanvasRect();
    // Inclusive edges here: a touch on the viewport's border row still belongs to the list.
    if (point.x < r.xMin() || point.x > r.xMax() || point.y < r.yMin() || point.y > r.yMax()) return;
  }
  if (blocks) {
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->raycastTarget || !graphic->IsEnabled()) continue;
      if (graphic->IsRaycastLocationValid(point)) {
        hit = &object;
        break;
      }
    }
  }
  for (GameObject* child : object.Children()) Walk(*child, point, blocks, hit);
}

}  // namespace

GameObject* UiRaycaster::Raycast(Vec2 screenPoint) {
  GameObject* hit = nullptr;
  for (GameObject* root : Scene::Main().Roots()) {
    Canvas* canvas = root->GetComponent<Canvas>();
    if (!canvas || !canvas->IsEnabled() || !root->ActiveInHierarchy()) continue;
    Walk(*root, canvas->ScreenToCanvas(screenPoint), true, hit);
  }
  return hit;
}

}  // namespace engine::ui
