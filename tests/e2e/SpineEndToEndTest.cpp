#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "e2e/AppRun.h"

namespace fs = std::filesystem;

TEST(SpineEndToEnd, StartContinueMainMenuAndTheSoundSwitchSurvivesARestart) {
  auto dataDir = fs::temp_directory_path() / ("addoncrate-e2e-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  // No app-open ad, so the main menu is what the taps reach after Continue.
  auto adsSim = dataDir.parent_path() / (dataDir.filename().string() + ".ads.json");
  std::ofstream(adsSim) << R"({"networkA": {"appOpen": {"fill": false}}})";
  std::string options = "--ads-sim '" + adsSim.string() + "'";
  auto first = AppRun::Run(dataDir,
                           {"advance 1.5", "find continueButton", "tap //ConsentForm//consentButton", "advance 0.6",
                            "find continueButton", "tap //continueButton", "advance 1", "state", "tap //soundToggle",
                            "tree //soundToggle", "state", "quit"},
                           options);
  ASSERT_EQ(first.size(), 13u);
  EXPECT_TRUE(first[1]["paths"].empty());  // not before 2 seconds
  EXPECT_EQ(first[2]["ok"], true);          // the consent form on a first run
  EXPECT_EQ(first[4]["paths"].size(), 1u);
  EXPECT_EQ(first[7]["screen"], "MainMenu");
  EXPECT_EQ(first[9]["tree"]["toggle"]["isOn"], true);
  EXPECT_EQ(first[10]["volume"], 0.0);
  EXPECT_EQ(first[12]["exit"], 0);

  // The same data dir: consent is remembered and the sound stays off.
  auto second = AppRun::Run(dataDir, {"advance 2.2", "find ConsentForm", "tap //continueButton", "advance 1",
                                      "tree //soundToggle", "state"},
                            options);
  ASSERT_GE(second.size(), 6u);
  EXPECT_TRUE(second[1]["paths"].empty());
  EXPECT_EQ(second[4]["tree"]["toggle"]["isOn"], true);
  EXPECT_EQ(second[5]["volume"], 0.0);
  fs::remove(adsSim);
  fs::remove_all(dataDir);
}
