#include <gtest/gtest.h>

#include "e2e/AppRun.h"

namespace fs = std::filesystem;

TEST(SpineEndToEnd, StartContinueMainMenuAndTheSoundSwitchSurvivesARestart) {
  auto dataDir = fs::temp_directory_path() / ("addoncrate-e2e-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  auto first = AppRun::Run(dataDir, {"advance 1.5", "find continueButton", "advance 0.6", "find continueButton",
                                     "tap //continueButton", "advance 1", "state", "tap //soundToggle",
                                     "tree //soundToggle", "state", "quit"});
  ASSERT_EQ(first.size(), 12u);
  EXPECT_TRUE(first[1]["paths"].empty());  // not before 2 seconds
  EXPECT_EQ(first[3]["paths"].size(), 1u);
  EXPECT_EQ(first[6]["screen"], "MainMenu");
  EXPECT_EQ(first[8]["tree"]["toggle"]["isOn"], true);
  EXPECT_EQ(first[9]["volume"], 0.0);
  EXPECT_EQ(first[11]["exit"], 0);

  auto second = AppRun::Run(dataDir, {"advance 2.2", "tap //continueButton", "advance 1", "tree //soundToggle",
                                      "state"});
  ASSERT_GE(second.size(), 5u);
  EXPECT_EQ(second[3]["tree"]["toggle"]["isOn"], true);
  EXPECT_EQ(second[4]["volume"], 0.0);
  fs::remove_all(dataDir);
}
