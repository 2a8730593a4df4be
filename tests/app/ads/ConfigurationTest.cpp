/*
 * Checks the two JSON readers of the advertising code, which treat bad input in opposite ways. The
 * simulator reader throws with a precise message and leaves the process-wide configuration as it
 * was. The ad settings reader returns a settings value in which bad entries are replaced and
 * logged, so a faulty text does not stop the app. A folder in place of the settings file is the
 * exception and throws.
 */
#include <fstream>

#include "app/ads/GeneralAdSettings.h"
#include "engine/core/ContentError.h"
#include "tests/support/AdsTestSupport.h"

namespace {

class ConfigurationTest : public adstest::AdsTest {
 protected:
  // Creates the parent folders as needed and replaces a file of the same name. The stream is a
  // temporary that closes at the end of its statement, so the text is completely on disk before a
  // reader opens it.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dataDir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(ConfigurationTest, SimulatorFileSetsWhatItNamesAndDefaultsTheRest) {
  // Defaults apply key by key and not block by block: rewarded gives rewardAfter as 7 but no
  // loadLatency, which stays 0.5. A null for initError is accepted as a value.
  auto path = Write("sim.json", R"({
    "consent": {"formRequired": false, "updateError": "offline"},
    "networkA": {"initLatency": 0.3, "interstitial": {"fill": false}, "rewarded": {"loadErrors": [2, 0], "rewardAfter": 7}},
    "networkB": {"initError": null, "banner": {"showError": "broken", "loadLatency": 1.5}}
  })");
  engine::sdk::LoadSimulatorConfig(path);
  auto c = engine::sdk::CurrentSimulatorConfig();
  EXPECT_FALSE(c.consent.formRequired);
  EXPECT_EQ(c.consent.updateError, "offline");
  // Not named in the file, so there is no form error, although its neighbour updateError was set.
  EXPECT_FALSE(c.consent.formError);
  EXPECT_DOUBLE_EQ(c.networkA.initLatency, 0.3);
  EXPECT_FALSE(c.networkA.interstitial.fill);
  // Switching off the fill of one format leaves the other formats of the same network alone.
  EXPECT_TRUE(c.networkA.appOpen.fill);
  EXPECT_EQ(c.networkA.rewarded.loadErrors, (std::vector<int>{2, 0}));
  EXPECT_DOUBLE_EQ(c.networkA.rewarded.rewardAfter, 7.0);
  EXPECT_DOUBLE_EQ(c.networkA.rewarded.loadLatency, 0.5);
  EXPECT_DOUBLE_EQ(c.networkB.initLatency, 0.5);
  EXPECT_EQ(c.networkB.banner.showError, "broken");
  EXPECT_DOUBLE_EQ(c.networkB.banner.loadLatency, 1.5);
}

TEST_F(ConfigurationTest, AMalformedSimulatorFileIsAClearErrorAndChangesNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each case pairs a text with a part of the expected message, where nested keys appear as a
  // dotted path. The two large latencies fail at different points: 1e400 exceeds what a double can
  // hold, about 1.8e308, and is rejected while parsing, whereas 1e300 parses and then breaks the
  // limit of 86400.
  const Case cases[] = {
      {"{\"networkA\": ", "is not valid JSON"},
      {"[1, 2]", "the top level must be an object"},
      {R"({"netwrkA": {}})", "netwrkA is not a known key"},
      {R"({"networkA": {"interstitial": {"fil": false}}})", "networkA.interstitial.fil is not a known key"},
      {R"({"networkA": {"banner": {"fill": "no"}}})", "networkA.banner.fill must be true or false"},
      {R"({"networkB": {"initLatency": -1}})", "networkB.initLatency must be a number of seconds from 0 to 86400"},
      {R"({"consent": {"latency": 1e400}})", "is not valid JSON"},
      {R"({"consent": {"latency": 1e300}})", "consent.latency must be a number of seconds from 0 to 86400"},
      {R"({"networkB": {"banner": {"refreshAfter": 1e-9}}})", "networkB.banner.refreshAfter must be 0 (no refresh) or at least 0.1"},
      {R"({"networkA": {"banner": {"refreshAfter": 1e-300}}})", "networkA.banner.refreshAfter must be 0 (no refresh) or at least 0.1"},
      {R"({"networkB": {"rewarded": {"loadErrors": [1, "x"]}}})", "networkB.rewarded.loadErrors must hold whole numbers"},
      {R"({"consent": {"formError": 3}})", "consent.formError must be a text or null"},
  };
  // The value 9.0 differs from the default of 0.5, so the check after each case would notice a
  // reset to defaults as well as a half-applied file.
  engine::sdk::SimulatorConfig before;
  before.networkA.initLatency = 9.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::sdk::SetSimulatorConfig(before);
    auto path = Write("bad.json", c.text);
    try {
      engine::sdk::LoadSimulatorConfig(path);
      // Reached only when the load did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      // The message has to name the file as well as the problem.
      EXPECT_NE(message.find(path.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    EXPECT_DOUBLE_EQ(engine::sdk::CurrentSimulatorConfig().networkA.initLatency, 9.0);
  }
  // A missing simulator file is an error, while a missing ad settings file merely gives the
  // defaults.
  EXPECT_THROW(engine::sdk::LoadSimulatorConfig(dataDir / "missing.json"), std::runtime_error);
}

// Tests both edges of the refresh rule: 0 switches refreshing off, and 0.1 is the smallest
// interval accepted. The values between them are refused, as the malformed cases show with 1e-9.
TEST_F(ConfigurationTest, SimulatorRefreshesOfNoneOrATenthOfASecondAreTaken) {
  engine::sdk::LoadSimulatorConfig(Write("sim.json", R"({"networkA": {"banner": {"refreshAfter": 0}},
                                                          "networkB": {"banner": {"refreshAfter": 0.1}}})"));
  auto c = engine::sdk::CurrentSimulatorConfig();
  EXPECT_DOUBLE_EQ(c.networkA.banner.refreshAfter, 0.0);
  EXPECT_DOUBLE_EQ(c.networkB.banner.refreshAfter, 0.1);
}

TEST_F(ConfigurationTest, AnAdSettingsFileThatIsNoFileStopsTheStart) {
  // Makes a folder with the name of the settings file, so the path exists but cannot be read as a
  // file.
  std::filesystem::create_directories(dataDir / "content" / "ads_config.json");
  try {
    app::LoadAdSettings(dataDir);
    ADD_FAILURE() << "read";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("ads_config.json is a folder, not a file"), std::string::npos) << e.what();
  }
}

TEST_F(ConfigurationTest, AdSettingsComeFromTheContentFile) {
  Write("content/ads_config.json", R"({
    "isTestAds": false, "adCoolDown": 7.5,
    "corvid": {"keys": {"appOpenAdId": "a", "bannerAdId": "b", "interstitialAdId": "", "rewardedAdId": "r", "nativeAdId": "n"},
               "nativePoolSize": 4, "nativeDisablerLayer": 8},
    "tallow": {"gameId": "123"}
  })");
  app::GeneralAdSettings s = app::LoadAdSettings(dataDir);
  EXPECT_FALSE(s.IsTestAds);
  EXPECT_FLOAT_EQ(s.AdCoolDown, 7.5f);
  EXPECT_EQ(s.CorvidSettings.Keys.AppOpenAdId, "a");
  EXPECT_EQ(s.CorvidSettings.Keys.InterstitialAdId, "");
  EXPECT_EQ(s.CorvidSettings.Keys.NativeAdId, "n");
  EXPECT_EQ(s.CorvidSettings.NativePoolSize, 4);
  EXPECT_EQ(s.CorvidSettings.NativeDisablerLayer, 8u);
  EXPECT_EQ(s.TallowSettings.GameId, "123");
  // A good file is read without a word in the log.
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST_F(ConfigurationTest, AMissingAdSettingsFileGivesTheDefaultsAndALogLine) {
  // The folder does not exist, so the settings file cannot either.
  app::GeneralAdSettings s = app::LoadAdSettings(dataDir / "nowhere");
  EXPECT_TRUE(s.IsTestAds);
  EXPECT_FLOAT_EQ(s.AdCoolDown, 5.0f);
  EXPECT_TRUE(s.TallowSettings.GameId.empty());
  ASSERT_EQ(log.Sink().Lines().size(), 1u);
  EXPECT_NE(log.Sink().Lines()[0].text.find("ads_config.json not found"), std::string::npos);
}

TEST_F(ConfigurationTest, BadAdSettingValuesAreLoggedAndKeepTheirDefaults) {
  // One text mixes bad values with a good one to show that each entry is judged by itself.
  app::GeneralAdSettings s = app::ParseAdSettings(
      R"({"isTestAds": "yes", "adCoolDown": -3, "corvid": {"keys": {"bannerAdId": 5}}, "tallow": {"gameId": "9"}})", "test");
  EXPECT_TRUE(s.IsTestAds);
  EXPECT_FLOAT_EQ(s.AdCoolDown, 0.0f) << "the lower bound";
  // The two limits act differently: -3 is raised to 0, but 1e300 is not lowered to 86400 and
  // leaves the default of 5 in place.
  EXPECT_FLOAT_EQ(app::ParseAdSettings(R"({"adCoolDown": 1e300})", "huge").AdCoolDown, 5.0f) << "a day at most";
  // 99999999999 does not fit a 32-bit int, whose maximum is 2147483647, so the default pool size
  // stays.
  EXPECT_EQ(app::ParseAdSettings(R"({"corvid": {"nativePoolSize": 99999999999}})", "wide").CorvidSettings.NativePoolSize,
            app::GeneralAdSettings{}.CorvidSettings.NativePoolSize);
  EXPECT_EQ(s.CorvidSettings.Keys.BannerAdId, "");
  EXPECT_EQ(s.TallowSettings.GameId, "9") << "what is good is kept";
  // The log gathers the errors of all three calls above, in the order of the calls. The second
  // argument of ParseAdSettings is the name that appears in each message.
  EXPECT_EQ(LinesAt(engine::LogLevel::Error),
            (std::vector<std::string>{"Ad configuration test: isTestAds must be true or false.",
                                      "Ad configuration test: adCoolDown must not be negative; 0 is used.",
                                      "Ad configuration test: corvid.keys.bannerAdId must be a text.",
                                      "Ad configuration huge: adCoolDown must be at most 86400 seconds; the default is kept.",
                                      "Ad configuration wide: corvid.nativePoolSize is out of range."}));

  app::GeneralAdSettings broken = app::ParseAdSettings("{not json", "broken");
  EXPECT_FLOAT_EQ(broken.AdCoolDown, 5.0f);
  // Takes the last line, because the five earlier errors are still in the log.
  EXPECT_EQ(LinesAt(engine::LogLevel::Error).back(), "Ad configuration broken is not a valid JSON object; using the defaults.");
}

TEST_F(ConfigurationTest, TheShippedAdSettingsAreTestModeWithACooldownOfFive) {
  // Reads the real settings from the source tree, so changing them there to live ads or another
  // cooldown fails this test.
  app::GeneralAdSettings s = app::LoadAdSettings(ADDONCRATE_SOURCE);
  EXPECT_TRUE(s.IsTestAds);
  EXPECT_FLOAT_EQ(s.AdCoolDown, 5.0f);
  EXPECT_FALSE(s.CorvidSettings.Keys.InterstitialAdId.empty());
  EXPECT_FALSE(s.TallowSettings.GameId.empty());
  // The expected values equal the defaults, so they alone would not prove that the file was read.
  // A missing file would leave a log line.
  EXPECT_TRUE(log.Sink().Lines().empty());
}

}  // namespace
