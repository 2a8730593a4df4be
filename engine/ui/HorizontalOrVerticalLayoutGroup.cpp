#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {

float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  if (!controlSize) {
    min = AxisOf(child.sizeDelta, axis);
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, a);
    preferred = LayoutUtility::GetPreferredSize(child, a);
    flexible = LayoutUtility::GetFlexibleSize(child, a);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : _rectChildren) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float s = AxisOf(child->localScale, axis);
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !_rectChildren.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = AxisOf(rectTransform().rect().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  float innerSize = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());

  if (alongOtherAxis) {
    for (RectTransform* child : _rectChildren) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scaleFactor = useScale ? AxisOf(child->localScale, axis) : 1.0f;
      float requiredSpace = Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, startOffset, requiredSpace, scaleFactor);
      } else {
        float offsetInCell = (requiredSpace - AxisOf(child->sizeDelta, axis)) * alignmentOnAxis;
        SetChildAlongAxis(*child, axis, startOffset + offsetInCell, scaleFactor);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0.0f;
  float totalPreferred = GetTotalPreferredSize(axis);
  float totalMin = GetTotalMinSize(axis);
  float totalFlexible = GetTotalFlexibleSize(axis);
  float surplusSpace = size - totalPreferred;
  if (surplusSpace > 0.0f) {
    if (totalFlexible == 0.0f)
      pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
    else if (totalFlexible > 0.0f)
      itemFlexibleMultiplier = surplusSpace / totalFlexible;
  }
  float minMaxLerp = 0.0f;
  if (totalMin != totalPreferred) minMaxLerp = Clamp01((size - totalMin) / (totalPreferred - totalMin));

  size_t count = _rectChildren.size();
  for (size_t k = 0; k < count; ++k) {
    RectTransform* child = _rectChildren[reverseArrangement ? count - 1 - k : k];
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scaleFactor = useScale ? AxisOf(child->localScale, axis) : 1.0f;
    float childSize = LerpUnclamped(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize, scaleFactor);
    } else {
      float offsetInCell = (childSize - AxisOf(child->sizeDelta, axis)) * alignmentOnAxis;
      SetChildAlongAxis(*child, axis, pos + offsetInCell, scaleFactor);
    }
    pos += childSize * scaleFactor + spacing;
  }
}

}  // namespace engine::ui
