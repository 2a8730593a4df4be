#include "engine/host/java/DesktopJavaPlatform.h"

#include "engine/host/java/DesktopActivity.h"
#include "engine/host/java/DesktopContentOpener.h"
#include "engine/host/java/DesktopIntent.h"
#include "engine/host/java/DesktopMessageBox.h"
#include "engine/host/java/UrlOpener.h"

namespace engine::java {

void DesktopJavaPlatform::Install(JavaBridge& bridge) {
  bridge.Register(std::make_shared<DesktopActivity>());
  bridge.Register(std::make_shared<DesktopIntent>());
  bridge.Register(std::make_shared<DesktopContentOpener>());
  bridge.Register(std::make_shared<DesktopMessageBox>());
}

void DesktopJavaPlatform::ResetSettings() {
  DesktopContentOpener::ResetSettings();
  DesktopMessageBox::ResetSettings();
  DesktopActivity::ResetSettings();
  UrlOpener::ResetLauncher();
}

}  // namespace engine::java
