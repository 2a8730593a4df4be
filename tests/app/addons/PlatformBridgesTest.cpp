#include <gtest/gtest.h>

#include "app/addons/InAppReview.h"
#include "app/addons/NativeMessageBoxWrapper.h"
#include "app/addons/NativeShare.h"
#include "BridgeTestSupport.h"
#include "engine/core/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/host/java/DesktopActivity.h"
#include "engine/host/java/DesktopMessageBox.h"
#include "engine/host/java/JavaClass.h"
#include "engine/host/java/JavaException.h"
#include "engine/host/java/JavaNotSupportedException.h"

using namespace bridgetest;
using engine::HostRecord;
using engine::LogLevel;
using engine::java::JavaBridge;
using engine::java::JavaException;
using engine::java::JavaNotSupportedException;

TEST_F(BridgeTest, MessageBoxShowsAtOnceThenWritesTheMessageToTheLog) {
  std::vector<std::string> shown;
  size_t logLinesWhenShown = 99;
  engine::java::DesktopMessageBox::ScopedPresenter presenter([&](const std::string& text) {
    shown.push_back(text);
    logLinesWhenShown = log.Sink().Lines().size();
  });
  app::NativeMessageBoxWrapper::Show("Нет места на диске");
  app::NativeMessageBoxWrapper::Show("");
  EXPECT_EQ(shown, (std::vector<std::string>{"Нет места на диске", ""}));
  EXPECT_EQ(HostRecord::Main().MessageBoxes(), shown);
  EXPECT_EQ(logLinesWhenShown, 1u);  // the second box came before its own line
  auto lines = log.Sink().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Plain);
  EXPECT_EQ(lines[0].text, "Нет места на диске");
  EXPECT_EQ(lines[1].text, "");
}

TEST_F(BridgeTest, MessageBoxThatCannotBeMadeFailsEveryLaterShowTheSameWay) {
  JavaBridge::Main().Unregister(app::NativeMessageBoxWrapper::kMessageBoxClass);
  EXPECT_THROW(app::NativeMessageBoxWrapper::Show("a"), JavaNotSupportedException);
  engine::java::DesktopJavaPlatform::Install();
  EXPECT_THROW(app::NativeMessageBoxWrapper::Show("b"), JavaNotSupportedException);
  EXPECT_TRUE(HostRecord::Main().MessageBoxes().empty());
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST_F(BridgeTest, ShareCopiesTheTextAndShowsTheNotice) {
  std::vector<std::string> notices;
  engine::java::DesktopActivity::ScopedShareNotice notice([&](const std::string& text) { notices.push_back(text); });
  app::NativeShare share;
  EXPECT_EQ(&share.SetSubject("Addon Crate"), &share);
  share.SetText("https://store.example/details?id=a.b").Share();
  EXPECT_EQ(HostRecord::Main().Clipboard(), std::vector<std::string>{"https://store.example/details?id=a.b"});
  EXPECT_EQ(notices, HostRecord::Main().Clipboard());

  // Without a text there is nothing to share with: the sheet finds no app, and says so.
  try {
    app::NativeShare().Share();
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_NE(std::string(e.what()).find("ActivityNotFoundException"), std::string::npos);
  }
}

TEST_F(BridgeTest, RateByLinkOpensTheStorePageAndStoresOneEveryTime) {
  WriteFile(dir.Path() / "content" / "app_config.json",
            R"({"storeBaseUrl": "https://store.example/details?id=", "appId": "org.example.crate", "other": 1})");
  auto previousAssets = engine::Paths::AssetsDir();
  engine::Paths::SetAssetsDir(dir.Path());
  engine::PreferenceStore::Main().SetInt(app::InAppReview::UserRatedUsKey, 7);
  app::InAppReview::RateByLink();
  app::InAppReview::RateByLink();
  engine::Paths::SetAssetsDir(previousAssets);
  const std::string page = "https://store.example/details?id=org.example.crate";
  EXPECT_EQ(launched, (std::vector<std::string>{page, page}));
  EXPECT_EQ(HostRecord::Main().Urls(), launched);
  EXPECT_EQ(engine::PreferenceStore::Main().GetInt("UserRatedUs"), 1);
  EXPECT_EQ(app::InAppReview::AppBundleUrl(), page);  // computed once
}

TEST_F(BridgeTest, StoreSettingsFallBackToTheDefaultsKeyByKey) {
  app::StoreSettings defaults;
  EXPECT_EQ(defaults.AppDetailsUrl(), "https://play.google.com/store/apps/details?id=com.addoncrate.app");
  EXPECT_EQ(app::StoreSettings::Read(dir.Path() / "missing.json").AppDetailsUrl(), defaults.AppDetailsUrl());

  WriteFile(dir.Path() / "partial.json", R"({"appId": 5, "storeBaseUrl": "https://s/?id="})");
  EXPECT_EQ(app::StoreSettings::Read(dir.Path() / "partial.json").AppDetailsUrl(), "https://s/?id=com.addoncrate.app");

  WriteFile(dir.Path() / "broken.json", "{ not json");
  EXPECT_EQ(app::StoreSettings::Read(dir.Path() / "broken.json").AppDetailsUrl(), defaults.AppDetailsUrl());
  EXPECT_TRUE(LoggedAt(LogLevel::Error));
}

TEST_F(BridgeTest, BridgeRaisesNotSupportedForTheUnknownAndJavaExceptionsForBadCalls) {
  EXPECT_THROW(engine::java::JavaClass("com.example.Nothing").CallStatic("Go"), JavaNotSupportedException);
  EXPECT_THROW(engine::java::JavaClass(JavaBridge::kPlayerClass).GetStatic("nope"),
               JavaNotSupportedException);
  auto activity = engine::java::JavaClass(JavaBridge::kPlayerClass).GetStatic(JavaBridge::kCurrentActivityField);
  auto object = std::get<engine::java::JavaObjectPtr>(activity);
  EXPECT_THROW(JavaBridge::Call(object, "finish", {}), JavaNotSupportedException);
  try {
    JavaBridge::Call(nullptr, "startActivity", {});
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.NullPointerException");
    EXPECT_EQ(std::string(e.what()).rfind("java.lang.NullPointerException: ", 0), 0u);
  }
  EXPECT_THROW(engine::java::JavaClass(app::AndroidContentOpenerWrapper::kContentOpenerClass)
                   .CallStatic("OpenContent", {activity, 42}),
               JavaException);
}
