/*
 * Keeps a list looking endless by carrying children from one end of the content to the other as it
 * scrolls. Construction subscribes OnScroll to the view's value changes, and an override calls
 * MoveOneChildAlong with its axis and its layout's leading padding. That compares the end
 * children's world corners with the view's, reorders one sibling and corrects the padding by the
 * same extent.
 */
#include "app/widgets/BaseInfinityScrollRect.h"

#include "app/widgets/RectTransformExtensions.h"
#include "engine/scene/GameObject.h"

namespace app {

BaseInfinityScrollRect::BaseInfinityScrollRect(engine::ui::ScrollRect& scrollRect)
    : _scrollRect(&scrollRect), _scrollRectTransform(&scrollRect.rectTransform()) {
  _subscription = scrollRect.onValueChanged.Add([this](engine::Vec2) { OnScroll(); });
}

BaseInfinityScrollRect::~BaseInfinityScrollRect() {
  // The view may be gone before this object, and then there is nothing to unsubscribe from.
  if (auto* scroll = _scrollRect.Get()) scroll->onValueChanged.Remove(_subscription);
}

engine::RectTransform* BaseInfinityScrollRect::MovableContent() const {
  auto* scroll = _scrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content || content->childCount() < 2) return nullptr;
  return content;
}

void BaseInfinityScrollRect::MoveOneChildAlong(int axis, int& frontPadding, float spacing) {
  engine::RectTransform* content = MovableContent();
  if (!content) return;
  // World corners run bottom-left, top-left, top-right, bottom-right; y grows upwards, so the
  // front of a column is its top.
  const float towardsBack = axis == 0 ? 1.0f : -1.0f;
  const int front[2] = {axis == 0 ? 0 : 1, axis == 0 ? 1 : 2};
  const int back[2] = {axis == 0 ? 2 : 0, 3};
  auto along = [axis](engine::Vec2 p) { return axis == 0 ? p.x : p.y; };
  auto sizeOf = [&](engine::RectTransform& t) { return along(RectTransformExtensions::GetSizeWithCurrentAnchors(t)); };
  const auto v = RectTransformExtensions::GetWorldCorners(ScrollRectTransform());

  const auto first = RectTransformExtensions::GetWorldCorners(*content->GetChild(0));
  // The sign lets one test serve both axes: with the view's top at y 100 and the child's top at
  // 90, -1 * (90 - 100) is 10, a gap.
  auto gapBefore = [&](int i) { return towardsBack * (along(first[i]) - along(v[i])) > 0; };
  if (gapBefore(front[0]) || gapBefore(front[1])) {
    engine::RectTransform* last = content->GetChild(content->childCount() - 1);
    last->SetAsFirstSibling();
    // The sum is truncated once: 10 of spacing and 50.5 of size take 60 off.
    frontPadding -= static_cast<int>(spacing + sizeOf(*last));
    return;
  }
  const auto last = RectTransformExtensions::GetWorldCorners(*content->GetChild(content->childCount() - 1));
  auto gapAfter = [&](int i) { return towardsBack * (along(last[i]) - along(v[i])) < 0; };
  if (gapAfter(back[0]) || gapAfter(back[1])) {
    engine::RectTransform* moved = content->GetChild(0);
    moved->SetAsLastSibling();
    frontPadding += static_cast<int>(spacing + sizeOf(*moved));
  }
}

}  // namespace app
