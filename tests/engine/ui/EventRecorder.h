#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace uitest {

// Writes "<object>:<event>" for every pointer event its object receives.
class EventRecorder : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
 public:
  explicit EventRecorder(std::vector<std::string>& journal) : _journal(journal) {}
  void OnPointerDown(engine::ui::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::ui::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::ui::PointerEventData&) override { Note("click"); }
  void OnPointerEnter(engine::ui::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::ui::PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(engine::ui::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::ui::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::ui::PointerEventData&) override { Note("end"); }

 private:
  void Note(const char* what) { _journal.push_back(gameObject().Name() + ":" + what); }
  std::vector<std::string>& _journal;
};

}  // namespace uitest
