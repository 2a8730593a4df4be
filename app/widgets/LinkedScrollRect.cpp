#include "app/widgets/LinkedScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace app {

void LinkedScrollRect::Awake() {
  ScrollRect::Awake();
  auto* parent = gameObject().Parent();
  _linkedScrollRect = parent ? parent->GetComponentInParent<engine::ui::ScrollRect>() : nullptr;
}

void LinkedScrollRect::OnBeginDrag(engine::ui::PointerEventData&) {
  // The own begin is held back until the drag's owner is known.
  _nowDragging = NowScrollRectDragging::Undetected;
}

void LinkedScrollRect::OnDrag(engine::ui::PointerEventData& eventData) {
  switch (_nowDragging) {
    case NowScrollRectDragging::Linked:
      if (_linkedScrollRect) _linkedScrollRect->OnDrag(eventData);
      return;
    case NowScrollRectDragging::This:
      ScrollRect::OnDrag(eventData);
      return;
    case NowScrollRectDragging::Undetected:
      break;
  }
  engine::Vec2 m = eventData.position - eventData.pressPosition;
  float own = std::fabs(horizontal ? m.x : m.y);
  float other = std::fabs(horizontal ? m.y : m.x);
  if (own >= minMagnitudeToDrag) {
    _nowDragging = NowScrollRectDragging::This;
    ScrollRect::OnBeginDrag(eventData);
  } else if (other >= minMagnitudeToDrag && _linkedScrollRect) {
    _nowDragging = NowScrollRectDragging::Linked;
    _linkedScrollRect->OnBeginDrag(eventData);
  }
}

void LinkedScrollRect::OnEndDrag(engine::ui::PointerEventData& eventData) {
  if (_nowDragging == NowScrollRectDragging::This) ScrollRect::OnEndDrag(eventData);
  else if (_nowDragging == NowScrollRectDragging::Linked && _linkedScrollRect) _linkedScrollRect->OnEndDrag(eventData);
  _nowDragging = NowScrollRectDragging::Undetected;
}

void LinkedScrollRect::OnScroll(engine::ui::PointerEventData& eventData) {
  engine::Vec2 d = eventData.scrollDelta;
  bool alongX = std::fabs(d.x) > std::fabs(d.y);
  bool own = alongX ? horizontal : vertical;
  if (!own && _linkedScrollRect) _linkedScrollRect->OnScroll(eventData);
  else ScrollRect::OnScroll(eventData);
}

}  // namespace app
