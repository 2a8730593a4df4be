#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace engine::sdk {

// The consent form of the simulated consent SDK: "Host/ConsentForm", a dimmed backdrop with a card
// listing the purposes and two buttons, consentButton and doNotConsentButton. onDecision gets true
// for consent; the caller closes the form.
class ConsentFormView : public Component {
 public:
  static ConsentFormView* Build();

  std::function<void(bool consented)> onDecision;
  ui::Button* consentButton = nullptr;
  ui::Button* doNotConsentButton = nullptr;

  void Close();
};

}  // namespace engine::sdk
