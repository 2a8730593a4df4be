#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void LayoutGroup::CollectRectChildren() {
  _rectChildren.clear();
  for (GameObject* child : gameObject().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    bool ignored = false;
    for (const auto& c : child->Components()) {
      auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
      if (ignorer && c->IsEnabled() && ignorer->IgnoreLayout()) ignored = true;
    }
    if (!ignored) _rectChildren.push_back(&child->Transform());
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectRectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFactor(childAlignment) : VerticalFactor(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  Vec2 size = rectTransform().rect().size();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor) {
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {0.0f, 1.0f};
  if (axis == 0) rect.anchoredPosition.x = pos + rect.sizeDelta.x * rect.pivot.x * scaleFactor;
  else rect.anchoredPosition.y = -pos - rect.sizeDelta.y * (1.0f - rect.pivot.y) * scaleFactor;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor) {
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {0.0f, 1.0f};
  if (axis == 0) {
    rect.sizeDelta.x = size;
    rect.anchoredPosition.x = pos + size * rect.pivot.x * scaleFactor;
  } else {
    rect.sizeDelta.y = size;
    rect.anchoredPosition.y = -pos - size * (1.0f - rect.pivot.y) * scaleFactor;
  }
}

}  // namespace engine::ui
