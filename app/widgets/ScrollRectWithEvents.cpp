/*
 * Runs the base scroll view's handling first in every handler, then raises the matching event, so
 * subscribers find the view already updated for this input. They get the same event data by
 * reference, not a copy of it.
 */
#include "app/widgets/ScrollRectWithEvents.h"

namespace app {

void ScrollRectWithEvents::OnBeginDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnBeginDrag(eventData);
  if (OnBeginDragEvent.HasSubscribers()) OnBeginDragEvent.Invoke(eventData);
}

void ScrollRectWithEvents::OnEndDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  if (OnEndDragEvent.HasSubscribers()) OnEndDragEvent.Invoke(eventData);
}

void ScrollRectWithEvents::OnDrag(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnDrag(eventData);
  if (OnDragEvent.HasSubscribers()) OnDragEvent.Invoke(eventData);
}

void ScrollRectWithEvents::OnScroll(engine::ui::PointerEventData& eventData) {
  ScrollRect::OnScroll(eventData);
  if (OnScrollEvent.HasSubscribers()) OnScrollEvent.Invoke(eventData);
}

}  // namespace app
