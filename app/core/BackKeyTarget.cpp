#include "app/core/BackKeyTarget.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/KeyboardNavigation.h"

namespace app {
namespace {

// Popups sit after the screens under the root canvas, so the last match in drawing order is the
// open popup's close button when there is one.
void FindLast(engine::GameObject* object, engine::GameObject*& found) {
  if (!object->ActiveInHierarchy() || object->IsDestroyed()) return;
  std::string_view name = object->Name();
  if (name == "backButton" || name == "closeButton") found = object;
  for (engine::GameObject* child : object->Children()) FindLast(child, found);
}

}  // namespace

engine::GameObject* BackKeyTarget::Find() {
  engine::GameObject* root = engine::Scene::Main().FindRoot("RootCanvas");
  engine::GameObject* found = nullptr;
  if (root) FindLast(root, found);
  return found;
}

void BackKeyTarget::Install() { engine::ui::KeyboardNavigation::Main().backTarget = [] { return Find(); }; }

}  // namespace app
