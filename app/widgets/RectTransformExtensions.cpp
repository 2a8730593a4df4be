#include "app/widgets/RectTransformExtensions.h"

namespace app {

engine::Vec2 RectTransformExtensions::GetAnchoredPositionWithPivot(const engine::RectTransform& t) {
  return {t.sizeDelta.x * t.pivot.x - t.anchoredPosition.x, t.sizeDelta.y * t.pivot.y - t.anchoredPosition.y};
}

void RectTransformExtensions::SetPivotWithSamePosition(engine::RectTransform& t, engine::Vec2 newPivot) {
  engine::Vec2 p = GetAnchoredPositionWithPivot(t);
  engine::Vec2 s = t.sizeDelta;
  t.pivot = newPivot;
  t.anchoredPosition = {newPivot.x * s.x - p.x, newPivot.y * s.y - p.y};
}

void RectTransformExtensions::CopySizeAndPosition(engine::RectTransform& to, const engine::RectTransform& from) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.anchoredPosition = from.anchoredPosition;
  to.pivot = from.pivot;
  engine::Rect r = from.rect();
  to.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, r.width);
  to.SetSizeWithCurrentAnchors(engine::Axis::Vertical, r.height);
}

engine::Vec2 RectTransformExtensions::GetSizeWithCurrentAnchors(const engine::RectTransform& t) {
  engine::Rect r = t.rect();
  return {r.xMax() - r.xMin(), r.yMax() - r.yMin()};
}

engine::RectTransform* RectTransformExtensions::GetChildRect(const engine::RectTransform& t, int index) {
  return t.GetChild(index);
}

std::vector<engine::RectTransform*> RectTransformExtensions::GetChildsRect(const engine::RectTransform& t) {
  std::vector<engine::RectTransform*> out;
  int count = t.childCount();
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(t.GetChild(i));
  return out;
}

std::array<engine::Vec2, 4> RectTransformExtensions::GetWorldCorners(const engine::RectTransform& t) {
  std::array<engine::Vec2, 4> corners;
  t.GetWorldCorners(corners.data());
  return corners;
}

}  // namespace app
