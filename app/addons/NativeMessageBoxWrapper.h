#pragma once
#include <string>

namespace app {

// Shows a message in the device's own message box (the MessageBox Java plugin) and writes it to
// the log. Returns at once; does not wait for the user. The plugin object is made on first use
// with the current activity; if that fails, every later Show fails the same way.
class NativeMessageBoxWrapper {
 public:
  static constexpr const char* kMessageBoxClass = "com.trastovar.nativeui.MessageBox";

  static void Show(const std::string& message);
  // Forgets the plugin object, or the failure to make it; part of the process-state reset.
  static void ResetClassState();
};

}  // namespace app
