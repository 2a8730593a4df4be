#include "app/widgets/VerticalInfinityScrollRect.h"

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
  if (!_contentLayoutGroup) return;
  MoveOneChildAlong(1, _contentLayoutGroup->padding.top, _contentLayoutGroup->spacing);
}

}  // namespace app
