#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

namespace {

bool HasEnabledLayoutGroup(const GameObject& object) {
  for (const auto& c : object.Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<const ILayoutGroup*>(c.get())) return true;
  return false;
}

template <class F>
void Calculate(GameObject& object, F&& action) {
  if (!object.ActiveInHierarchy()) return;
  // Children first: a parent's sizes come from its children's.
  auto children = object.Children();
  for (GameObject* child : children) Calculate(*child, action);
  for (const auto& c : object.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) action(*e);
  }
}

template <class F>
void Control(GameObject& object, F&& action) {
  if (!object.ActiveInHierarchy()) return;
  // Self controllers (fitters) size the object before its groups place its children.
  std::vector<ILayoutController*> self, others;
  for (const auto& c : object.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    auto* controller = dynamic_cast<ILayoutController*>(c.get());
    if (!controller) continue;
    if (dynamic_cast<ILayoutSelfController*>(controller)) self.push_back(controller);
    else others.push_back(controller);
  }
  for (auto* c : self) action(*c);
  for (auto* c : others) action(*c);
  auto children = object.Children();
  for (GameObject* child : children) Control(*child, action);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  GameObject& root = rect.gameObject();
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

RectTransform& LayoutRebuilder::FindLayoutRoot(RectTransform& rect) {
  GameObject* root = &rect.gameObject();
  while (root->Parent() && HasEnabledLayoutGroup(*root->Parent())) root = root->Parent();
  return root->Transform();
}

void LayoutRebuilder::EnsureRebuiltThisFrame(RectTransform& rect) {
  RectTransform& root = FindLayoutRoot(rect);
  LayoutController* controller = root.gameObject().GetComponent<LayoutController>();
  if (!controller) {
    // Nothing drives this rect's layout; a rebuild would only recompute sizes nobody reads.
    return;
  }
  int64_t frame = Time::FrameCount();
  if (controller->_rebuiltFrame == frame) return;
  controller->_rebuiltFrame = frame;
  ForceRebuildLayoutImmediate(root);
}

void LayoutRebuilder::RebuildInLateUpdate(RectTransform& rect) {
  RectTransform& root = FindLayoutRoot(rect);
  LayoutController* controller = root.gameObject().GetComponent<LayoutController>();
  if (!controller) return;
  int64_t frame = Time::FrameCount();
  if (controller->_lateUpdateFrame == frame) return;
  controller->_lateUpdateFrame = frame;
  controller->_rebuiltFrame = frame;
  ForceRebuildLayoutImmediate(root);
}

}  // namespace engine::ui
