#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The visible keyboard focus: "Host/FocusRing/focusOutline", an outline drawn above everything
// around the button that KeyboardNavigation has focused, following it as it moves. The outline is
// inactive while nothing is focused or the focused button is covered; it never takes a touch.
class HostFocusRing : public Component {
 public:
  static constexpr const char* kName = "FocusRing";
  static constexpr const char* kOutlineName = "focusOutline";
  static constexpr float kMargin = 10.0f;  // canvas units around the button
  static constexpr float kDefaultRadius = 24.0f;

  // Adds the ring under the Host root (once).
  static void Install();

  void LateUpdate() override;

 private:
  GameObject* _outline = nullptr;
};

}  // namespace engine
