#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace app {

// Shows one object while a toggle is on and another while it is off; follows changes made
// without notification too.
class ToggleStateView : public engine::Component {
 public:
  engine::ui::Toggle* toggle = nullptr;
  engine::GameObject* onObject = nullptr;
  engine::GameObject* offObject = nullptr;

  void LateUpdate() override {
    if (!toggle) return;
    bool on = toggle->IsOn();
    if (onObject && onObject->ActiveSelf() != on) onObject->SetActive(on);
    if (offObject && offObject->ActiveSelf() == on) offObject->SetActive(!on);
  }
};

}  // namespace app
