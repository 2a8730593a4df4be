#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/host/java/DesktopActivity.h"
#include "engine/host/java/DesktopContentOpener.h"
#include "engine/host/java/DesktopJavaPlatform.h"
#include "engine/host/java/DesktopMessageBox.h"

using namespace engine::java;

// Scopes nest: each puts back exactly what it replaced, not the default, when it ends.
TEST(DesktopSeams, EachScopePutsBackWhatItReplaced) {
  std::string calls;
  DesktopContentOpener::SetCommand("outer-opener");
  DesktopContentOpener::SetWaitLimit(std::chrono::milliseconds(300));
  DesktopMessageBox::SetPresenter([&](const std::string&) { calls += "outer box;"; });
  DesktopActivity::SetShareNotice([&](const std::string&) { calls += "outer notice;"; });
  {
    DesktopContentOpener::ScopedCommand command("inner-opener");
    DesktopContentOpener::ScopedWaitLimit limit(std::chrono::milliseconds(5));
    DesktopMessageBox::ScopedPresenter presenter([&](const std::string&) { calls += "inner box;"; });
    DesktopActivity::ScopedShareNotice notice(nullptr);
    {
      DesktopContentOpener::ScopedCommand nested("nested-opener");
      EXPECT_EQ(DesktopContentOpener::Command(), "nested-opener");
    }
    EXPECT_EQ(DesktopContentOpener::Command(), "inner-opener");
    EXPECT_EQ(DesktopContentOpener::WaitLimit(), std::chrono::milliseconds(5));
    DesktopMessageBox::GetPresenter()("");
    EXPECT_FALSE(DesktopActivity::GetShareNotice());
  }
  EXPECT_EQ(DesktopContentOpener::Command(), "outer-opener");
  EXPECT_EQ(DesktopContentOpener::WaitLimit(), std::chrono::milliseconds(300));
  DesktopMessageBox::GetPresenter()("");
  DesktopActivity::GetShareNotice()("");
  EXPECT_EQ(calls, "inner box;outer box;outer notice;");
  DesktopJavaPlatform::ResetSettings();
}
