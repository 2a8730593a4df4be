#include "app/widgets/VerticalInfinityScrollRect.h"

#include "app/widgets/RectTransformExtensions.h"
#include "engine/scene/GameObject.h"

namespace app {

VerticalInfinityScrollRect::VerticalInfinityScrollRect(engine::ui::ScrollRect& scrollRect)
    : BaseInfinityScrollRect(scrollRect) {
  if (engine::RectTransform* content = scrollRect.Content()) {
    _contentLayoutGroup = content->gameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
    content->pivot = {0.5f, 1.0f};
  }
}

// At most one child moves per position change; a taller gap closes over the following changes.
void VerticalInfinityScrollRect::OnScroll() {
  if (!_contentLayoutGroup || !MovableContent()) return;
  if (!TryMoveLastElementToFirst()) TryMoveFirstElementToLast();
}

bool VerticalInfinityScrollRect::TryMoveLastElementToFirst() {
  engine::RectTransform* content = MovableContent();
  auto c = RectTransformExtensions::GetWorldCorners(*content->GetChild(0));
  auto v = RectTransformExtensions::GetWorldCorners(ScrollRectTransform());
  if (!(c[1].y < v[1].y || c[2].y < v[2].y)) return false;
  engine::RectTransform* last = content->GetChild(content->childCount() - 1);
  last->SetAsFirstSibling();
  float height = RectTransformExtensions::GetSizeWithCurrentAnchors(*last).y;
  _contentLayoutGroup->padding.top -= static_cast<int>(_contentLayoutGroup->spacing + height);
  return true;
}

bool VerticalInfinityScrollRect::TryMoveFirstElementToLast() {
  engine::RectTransform* content = MovableContent();
  auto c = RectTransformExtensions::GetWorldCorners(*content->GetChild(content->childCount() - 1));
  auto v = RectTransformExtensions::GetWorldCorners(ScrollRectTransform());
  if (!(c[0].y > v[0].y || c[3].y > v[3].y)) return false;
  engine::RectTransform* first = content->GetChild(0);
  first->SetAsLastSibling();
  float height = RectTransformExtensions::GetSizeWithCurrentAnchors(*first).y;
  _contentLayoutGroup->padding.top += static_cast<int>(_contentLayoutGroup->spacing + height);
  return true;
}

}  // namespace app
