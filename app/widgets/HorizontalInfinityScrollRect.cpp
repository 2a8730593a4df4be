#include "app/widgets/HorizontalInfinityScrollRect.h"

#include "app/widgets/RectTransformExtensions.h"
#include "engine/scene/GameObject.h"

namespace app {

HorizontalInfinityScrollRect::HorizontalInfinityScrollRect(engine::ui::ScrollRect& scrollRect)
    : BaseInfinityScrollRect(scrollRect) {
  if (engine::RectTransform* content = scrollRect.Content()) {
    _contentLayoutGroup = content->gameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
    content->pivot = {0.0f, 0.5f};
  }
}

// At most one child moves per position change; a wider gap closes over the following changes.
void HorizontalInfinityScrollRect::OnScroll() {
  if (!_contentLayoutGroup || !MovableContent()) return;
  if (!TryMoveLastElementToFirst()) TryMoveFirstElementToLast();
}

bool HorizontalInfinityScrollRect::TryMoveLastElementToFirst() {
  engine::RectTransform* content = MovableContent();
  auto c = RectTransformExtensions::GetWorldCorners(*content->GetChild(0));
  auto v = RectTransformExtensions::GetWorldCorners(ScrollRectTransform());
  if (!(c[0].x > v[0].x || c[1].x > v[1].x)) return false;
  engine::RectTransform* last = content->GetChild(content->childCount() - 1);
  last->SetAsFirstSibling();
  float width = RectTransformExtensions::GetSizeWithCurrentAnchors(*last).x;
  _contentLayoutGroup->padding.left -= static_cast<int>(_contentLayoutGroup->spacing + width);
  return true;
}

bool HorizontalInfinityScrollRect::TryMoveFirstElementToLast() {
  engine::RectTransform* content = MovableContent();
  auto c = RectTransformExtensions::GetWorldCorners(*content->GetChild(content->childCount() - 1));
  auto v = RectTransformExtensions::GetWorldCorners(ScrollRectTransform());
  if (!(c[2].x < v[2].x || c[3].x < v[3].x)) return false;
  engine::RectTransform* first = content->GetChild(0);
  first->SetAsLastSibling();
  float width = RectTransformExtensions::GetSizeWithCurrentAnchors(*first).x;
  _contentLayoutGroup->padding.left += static_cast<int>(_contentLayoutGroup->spacing + width);
  return true;
}

}  // namespace app
