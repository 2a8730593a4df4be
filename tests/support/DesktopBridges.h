#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/addons/AndroidContentOpenerWrapper.h"
#include "app/addons/NativeMessageBoxWrapper.h"
#include "engine/host/HostRecord.h"
#include "engine/host/java/DesktopJavaPlatform.h"
#include "engine/host/java/JavaBridge.h"
#include "engine/host/java/UrlOpener.h"

namespace testsupport {

// While alive: the desktop stand-ins freshly installed, nothing recorded, the wrappers' class-wide
// handles forgotten, and addresses kept in `launched` instead of handed to the system. The
// platform's settings go back to their defaults at the end.
class DesktopBridges {
 public:
  DesktopBridges() {
    engine::java::JavaBridge::Main().Clear();
    engine::java::DesktopJavaPlatform::Install();
    engine::java::DesktopJavaPlatform::ResetSettings();
    _launcher.emplace([this](const std::string& url) {
      launched.push_back(url);
      return std::string();
    });
  }
  ~DesktopBridges() { engine::java::DesktopJavaPlatform::ResetSettings(); }
  DesktopBridges(const DesktopBridges&) = delete;
  DesktopBridges& operator=(const DesktopBridges&) = delete;

  std::vector<std::string> launched;

 private:
  std::optional<engine::java::UrlOpener::ScopedLauncher> _launcher;  // set after the platform's reset
};

}  // namespace testsupport
