/*
 * Works on direct children and siblings by index, leaving deeper descendants to their own parents.
 */
#include "app/widgets/TransformExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

// The list is a snapshot in sibling order, so callers can reorder or reparent children while
// walking it.
std::vector<engine::RectTransform*> TransformExtensions::GetChilds(const engine::RectTransform& t) {
  std::vector<engine::RectTransform*> out;
  int count = t.childCount();
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(t.GetChild(i));
  return out;
}

void TransformExtensions::DestroyAllChilds(const engine::RectTransform& t) {
  for (int i = 0; i < t.childCount(); ++i) engine::GameObject::Destroy(&t.GetChild(i)->gameObject());
}

void TransformExtensions::SetAsPrenultimateSibling(engine::RectTransform& t) {
  engine::RectTransform* parent = t.parent();
  int n = parent ? parent->childCount() : static_cast<int>(engine::Scene::Main().Roots().size());
  // Indices start at 0, so of 4 siblings the target is index 2; with 2 it is 0, and with 1 it
  // would be -1, which is skipped.
  if (n - 2 >= 0) t.SetSiblingIndex(n - 2);
}

}  // namespace app
