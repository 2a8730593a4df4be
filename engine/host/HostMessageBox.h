#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The desktop's native message box: "Host/NativeMessageBox", a dimmed backdrop that holds every
// touch with a card showing the message (messageText) and an okButton that closes it. Show returns
// at once; boxes shown while another is open stack, the newest on top.
class HostMessageBox : public Component {
 public:
  static constexpr const char* kName = "NativeMessageBox";

  // Main thread. Builds a box under the Host root (made if missing).
  static HostMessageBox* Show(const std::string& message);
  // Makes the desktop's message-box plugin draw its messages with Show.
  static void Install();

  void Close();
};

}  // namespace engine
