#pragma once

namespace engine {
class GameObject;
}

namespace app {

// What the phone's back key means in this app: a tap on the close button of the open popup, else
// on the back button of the screen showing. The keyboard's Escape and BackSpace press it.
class BackKeyTarget {
 public:
  // The active "closeButton" or "backButton" drawn last (top-most) under the root canvas, or null.
  static engine::GameObject* Find();
  // Hands Find to the engine's keyboard navigation.
  static void Install();
};

}  // namespace app
