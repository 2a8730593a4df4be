#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

namespace {

template <class Getter>
float GetLayoutProperty(const RectTransform& rect, Getter getter, float defaultValue) {
  float value = defaultValue;
  int maxPriority = INT_MIN;
  for (const auto& component : rect.gameObject().Components()) {
    auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (!element || !component->IsActiveAndEnabled()) continue;
    int priority = element->LayoutPriority();
    if (priority < maxPriority) continue;
    float prop = getter(*element);
    if (prop < 0.0f) continue;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      value = prop;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  if (axis == Axis::Horizontal) return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  if (axis == Axis::Horizontal)
    return std::max(GetMinSize(rect, axis),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
  return std::max(GetMinSize(rect, axis),
                  GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  if (axis == Axis::Horizontal)
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
  return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

}  // namespace engine::ui
