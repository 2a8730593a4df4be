#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace app {

// Opens the link of its object's text that a click lands on. The text's link markup names the
// address; only http and https addresses are handed to the system, since a text that came from
// content must not be able to launch files or other schemes. Anything else is logged and ignored.
class LinkInText : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  LinkInText();

  void Awake() override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;

  // An http or https address with something after the scheme and no spaces or control characters.
  static bool IsWebAddress(const std::string& link);

 private:
  engine::ui::Text* TextWidget();

  engine::ui::Text* _text = nullptr;
};

}  // namespace app
