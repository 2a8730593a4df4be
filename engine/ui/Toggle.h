#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class ToggleTransition { None, Fade };

// An on/off switch: a click flips it when active and interactable. `graphic` (the check mark) is
// shown while on, faded over 0.1 s with ToggleTransition::Fade.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;

  bool IsOn() const { return _isOn; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(bool value, bool notify);
  void PlayEffect(bool instant);

  bool _isOn = true;
};

}  // namespace engine::ui
