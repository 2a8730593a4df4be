#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "e2e/AppRun.h"
#include "support/TempFiles.h"

namespace fs = std::filesystem;

namespace {

struct RoadCase {
  const char* name;
  int seed;  // the page's gate is drawn from the seeded random source
  std::vector<std::string> gate;
};

}  // namespace

// List -> second card -> page -> versions -> Install through either gate -> count to 100 -> Open.
TEST(RoadEndToEnd, InstallsTheSecondAddonThroughEitherGateAndHandsItToTheGame) {
  const RoadCase cases[] = {
      {"interstitial", 1, {"find CorvidFullscreenAd", "tap //CorvidFullscreenAd//closeButton"}},
      {"rewarded", 3,
       {"find AdsDialogBoxPopup", "tap //AdsDialogBoxPopup//watchAdsButton", "advance 6",
        "tap //CorvidFullscreenAd//closeButton"}},
  };
  auto base = fs::temp_directory_path() / ("addoncrate-road-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  auto adsSim = base / "ads.json";
  std::ofstream(adsSim) << R"({"consent": {"formRequired": false}, "networkA": {"appOpen": {"fill": false}}})";
  auto opened = base / "opened.txt";
  auto opener = base / "game.sh";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dataDir = base / c.name;
    std::vector<std::string> script = {"advance 2.2",
                                       "tap //continueButton",
                                       "advance 1",
                                       "tap //addonListButton",
                                       "advance 1.5",
                                       "find AddonListCardView",
                                       "tap //AddonListCardView[1]/openAddonButton",
                                       "advance 1.5",
                                       "tap //versionsButton",
                                       "advance 1",
                                       "tree //AddonVersionsPopup//versionsText",
                                       "tap //AddonVersionsPopup//closeButton",
                                       "advance 1",
                                       "tap //installButton",
                                       "advance 1"};
    script.insert(script.end(), c.gate.begin(), c.gate.end());
    script.insert(script.end(), {"advance 4", "state", "tree //progressValueText", "tap //openAddonButton",
                                 "advance 1", "host"});
    auto answers = AppRun::Run(dataDir, script,
                               "--seed " + std::to_string(c.seed) + " --ads-sim '" + adsSim.string() +
                                   "' --opener '" + opener.string() + "'");
    ASSERT_EQ(answers.size(), script.size() + 1);
    EXPECT_EQ(answers.back()["exit"], 0) << "a clean exit (under the sanitizers: no leak report either)";
    for (size_t i = 0; i < script.size(); ++i) EXPECT_EQ(answers[i]["ok"], true) << script[i];
    EXPECT_EQ(answers.To("find AddonListCardView")["paths"].size(), 2u);
    EXPECT_EQ(answers.To("tree //AddonVersionsPopup//versionsText")["tree"]["text"], "1.20.1,\n1.20.0");
    EXPECT_EQ(answers.To(c.gate.front())["paths"].size(), 1u) << "the gate of this seed";
    EXPECT_EQ(answers.To("state")["screen"], "OpenAddonPage");
    EXPECT_EQ(answers.To("tree //progressValueText")["tree"]["text"], "100");
    auto copy = dataDir / "FillData" / "addons" / "2" / "Vellmoor_BKV.mcworld";
    const auto host = answers.To("host");
    ASSERT_EQ(host["opened"].size(), 1u);
    EXPECT_EQ(host["opened"][0], copy.string());
    EXPECT_EQ(testsupport::ReadFile(copy), testsupport::ReadFile(fs::path(ADDONCRATE_ASSETS) / "addons" / "2" / "Vellmoor_BKV.mcworld"));
  }
  // The game received each copy as its one argument.
  std::ifstream in(opened);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines.size(), 2u);
  fs::remove_all(base);
}
