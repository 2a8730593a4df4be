#pragma once
#include "app/widgets/NowScrollRectDragging.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// A scroll view nested in another one: each drag belongs to whichever view's axis the pointer
// first travels far enough along, and the enclosing view gets the drags that are not its own.
class LinkedScrollRect : public engine::ui::ScrollRect {
 public:
  float minMagnitudeToDrag = 10.0f;

  engine::ui::ScrollRect* LinkedView() const { return _linkedScrollRect; }
  NowScrollRectDragging NowDragging() const { return _nowDragging; }

  void Awake() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  // A wheel turned along the enclosing view's axis only scrolls the enclosing view.
  void OnScroll(engine::ui::PointerEventData& eventData) override;

 private:
  engine::ui::ScrollRect* _linkedScrollRect = nullptr;
  NowScrollRectDragging _nowDragging = NowScrollRectDragging::Undetected;
};

}  // namespace app
