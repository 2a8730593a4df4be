#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

// Raises plain events for the pointer reaching its object, so a layout can bind behaviour (a
// sound, say) to a widget that has no hook of its own. It sits beside the widget and takes
// nothing from it: the widget still gets every event.
class EventTrigger : public Component, public IPointerDownHandler, public IPointerEnterHandler {
 public:
  Event<> onPointerDown;
  Event<> onPointerEnter;

  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
};

}  // namespace engine::ui
