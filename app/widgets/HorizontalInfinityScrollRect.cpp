#include "app/widgets/HorizontalInfinityScrollRect.h"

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
  if (!_contentLayoutGroup) return;
  MoveOneChildAlong(0, _contentLayoutGroup->padding.left, _contentLayoutGroup->spacing);
}

}  // namespace app
