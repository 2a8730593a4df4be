/*
 * Start picks one checker for the scroll axis, and LateUpdate asks it about the world corners of
 * its own transform and of the content's last child. When the checker agrees, or there is no child
 * to measure, the event is raised.
 */
#include "app/widgets/ScrollRectLastElementOnScreenChecker.h"

#include "app/widgets/HorizontalChecker.h"
#include "app/widgets/RectTransformExtensions.h"
#include "app/widgets/VerticalChecker.h"
#include "engine/scene/GameObject.h"

namespace app {

void ScrollRectLastElementOnScreenChecker::Start() {
  _scrollRect = GetComponent<engine::ui::ScrollRect>();
  if (!_scrollRect) return;
  if (_scrollRect->horizontal) {
    _checker = std::make_unique<HorizontalChecker>(*_scrollRect);
  } else if (_scrollRect->vertical) {
    _checker = std::make_unique<VerticalChecker>(*_scrollRect);
  }
}

void ScrollRectLastElementOnScreenChecker::LateUpdate() {
  // Start makes a checker only after finding a scroll view, so past this line _scrollRect needs no
  // test of its own.
  if (!_checker || !LastElementOnScreenCallback.HasSubscribers()) return;
  engine::RectTransform* content = _scrollRect->Content();
  if (!content) return;
  // With no children the last index would be -1, so this case is settled before GetChild.
  if (content->childCount() == 0) {
    LastElementOnScreenCallback.Invoke();
    return;
  }
  auto c = RectTransformExtensions::GetWorldCorners(*content->GetChild(content->childCount() - 1));
  auto v = RectTransformExtensions::GetWorldCorners(_checker->Transform());
  if (_checker->NeedAddLast(v, c)) LastElementOnScreenCallback.Invoke();
}

}  // namespace app
