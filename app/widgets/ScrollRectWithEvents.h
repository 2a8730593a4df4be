#pragma once
#include "engine/async/Event.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// A scroll view that also announces the start, progress and end of every drag, and every wheel or
// touchpad scroll, after handling it.
class ScrollRectWithEvents : public engine::ui::ScrollRect {
 public:
  engine::Event<engine::ui::PointerEventData&> OnBeginDragEvent;
  engine::Event<engine::ui::PointerEventData&> OnDragEvent;
  engine::Event<engine::ui::PointerEventData&> OnEndDragEvent;
  engine::Event<engine::ui::PointerEventData&> OnScrollEvent;

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnScroll(engine::ui::PointerEventData& eventData) override;
};

}  // namespace app
