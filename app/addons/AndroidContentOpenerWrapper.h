#pragma once
#include <string>

namespace app {

// Calls the content-opener Java plugin: ContentOpener.OpenContent(current activity, path). The
// class handle and the activity are fetched on the first call and kept for the run. Raises the
// bridge's errors (JavaException, JavaNotSupportedException) unchanged.
class AndroidContentOpenerWrapper {
 public:
  static constexpr const char* kContentOpenerClass = "com.quobbin.mellick.hostplugin.ContentOpener";

  static void OpenContent(const std::string& filePath);
  // Forgets the handles; part of the process-state reset once they are made.
  static void ResetClassState();
};

}  // namespace app
