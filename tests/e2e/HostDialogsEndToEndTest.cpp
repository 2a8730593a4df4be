#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "e2e/AppRun.h"

namespace fs = std::filesystem;

// What the platform shows for the app: the game missing brings the native message box over the
// app until OK, a share shows its notice, and Rate us only records its address in a headless run
// (the desktop's browser, a stand-in first on PATH here, is never started).
TEST(HostDialogsEndToEnd, MessageBoxShareNoticeAndAddressesOfAHeadlessRun) {
  auto base = fs::temp_directory_path() / ("addoncrate-dialogs-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "bin");
  auto adsSim = base / "ads.json";
  std::ofstream(adsSim) << R"({"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}}})";
  auto browserCalls = base / "browser.txt";
  auto browser = base / "bin" / "xdg-open";
  std::ofstream(browser) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << browserCalls.string() << "'\n";
  fs::permissions(browser, fs::perms::owner_all);

  std::vector<std::string> script = {"advance 2.2",
                                     "tap //continueButton",
                                     "advance 1",
                                     "tap //addonListButton",
                                     "advance 1.5",
                                     "tap //AddonListCardView[1]/openAddonButton",
                                     "advance 1.5",
                                     "tap //installButton",
                                     "advance 1",
                                     "tap //CorvidFullscreenAd//closeButton",
                                     "advance 5",
                                     "tap //openAddonButton",
                                     "advance 0.5",
                                     "tree //NativeMessageBox//messageText",
                                     "tap //openAddonButton",
                                     "tap //NativeMessageBox//okButton",
                                     "frames 1",
                                     "find NativeMessageBox",
                                     "tap //shareButton",
                                     "find ShareNotice",
                                     "tap //rateUsButton",
                                     "advance 3",
                                     "find ShareNotice",
                                     "host"};
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", ((base / "bin").string() + ":" + path).c_str(), 1);
  auto answers = AppRun::Run(base / "data", script,
                             "--seed 1 --ads-sim '" + adsSim.string() + "' --opener '" + (base / "no-game").string() + "'");
  setenv("PATH", path.c_str(), 1);

  ASSERT_EQ(answers.size(), script.size() + 1);
  for (size_t i = 0; i < script.size(); ++i) EXPECT_EQ(answers[i]["ok"], true) << script[i];
  const std::string message = answers.To("tree //NativeMessageBox//messageText")["tree"]["text"];
  EXPECT_NE(message.find("Minecraft is not installed"), std::string::npos);
  EXPECT_EQ(answers.To("tap //openAddonButton", 1)["hit"].get<std::string>().rfind("Host/NativeMessageBox", 0), 0u)
      << "the box holds the touch";
  EXPECT_TRUE(answers.To("find NativeMessageBox")["paths"].empty()) << "OK closed it";
  EXPECT_EQ(answers.To("find ShareNotice")["paths"].size(), 1u);
  EXPECT_TRUE(answers.To("find ShareNotice", 1)["paths"].empty()) << "the notice goes by itself";
  const auto host = answers.To("host");
  EXPECT_EQ(host["messageBoxes"].size(), 1u);
  EXPECT_EQ(host["clipboard"].size(), 1u);
  ASSERT_EQ(host["urls"].size(), 1u);
  EXPECT_EQ(host["urls"][0], host["clipboard"][0]) << "the store page, shared and rated";
  EXPECT_FALSE(fs::exists(browserCalls));
  EXPECT_EQ(answers.back()["exit"], 0);
  fs::remove_all(base);
}
