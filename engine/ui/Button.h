#pragma once
#include "engine/async/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick on a click (press and release over it without a drag) while it is active and
// interactable. The pointer handlers are virtual: subclasses override and call the base.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does: raises onClick when active and interactable. For code that wants to press
  // the button without a pointer.
  void Press();
};

}  // namespace engine::ui
