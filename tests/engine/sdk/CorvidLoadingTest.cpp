#include <cmath>
#include <thread>

#include "engine/sdk/CorvidSampleUnits.h"
#include "CorvidTestSupport.h"

namespace {

using adstest::CorvidTest;
using engine::sdk::CorvidSampleUnits;

TEST_F(CorvidTest, TestModeLoadsTheSampleUnitsElseTheConfiguredOnes) {
  struct Case {
    bool isTest;
    std::vector<std::string> loads;
  };
  const Case cases[] = {
      {true,
       {std::string("appOpen ") + CorvidSampleUnits::kAppOpen, std::string("banner ") + CorvidSampleUnits::kBanner,
        std::string("interstitial ") + CorvidSampleUnits::kInterstitial,
        std::string("rewarded ") + CorvidSampleUnits::kRewarded}},
      {false,
       {"appOpen crv-app-1/app-open", "banner crv-app-1/banner", "interstitial crv-app-1/inter",
        "rewarded crv-app-1/reward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isTest ? "test mode" : "production");
    engine::sdk::SimulatorRecord::Main().Clear();
    Start(c.isTest);
    pump.Seconds(1.0);
    EXPECT_EQ(Details("corvid", "load"), c.loads);  // in the controller's order; the native unit never
    EXPECT_TRUE(corvid->InterAd->IsLoaded());
    corvid.reset();
  }
}

TEST_F(CorvidTest, NoLoadBeforeInitialisationHasCompleted) {
  app::CorvidParameters parameters;
  parameters.Keys = ProductionKeys();
  auto controller = std::make_shared<app::CorvidController>(parameters, false);
  controller->InterAd->LoadAd();
  controller->BannerAd->LoadAd();
  pump.Seconds(1.0);
  EXPECT_TRUE(Calls("corvid", "load").empty());
  EXPECT_FALSE(controller->IsInitialized());
  EXPECT_FALSE(controller->InterAd->IsLoaded());
}

TEST_F(CorvidTest, AnEmptyIdentifierDisablesThatFormatWithoutErrors) {
  app::CorvidKeys keys = ProductionKeys();
  keys.InterstitialAdId = "";
  keys.BannerAdId = "";
  Start(false, keys);
  pump.Seconds(5.0);
  EXPECT_EQ(Details("corvid", "load"),
            (std::vector<std::string>{"appOpen crv-app-1/app-open", "rewarded crv-app-1/reward"}));
  EXPECT_FALSE(corvid->InterAd->IsLoaded());
  EXPECT_TRUE(PlainLines().empty());
  EXPECT_TRUE(LinesAt(engine::LogLevel::Error).empty());
}

// Load requested at t, answered 0.1 s later, handed to the main thread on the next frame, then the
// retry delay: the next request comes latency + one frame + delay after the previous.
void ExpectGaps(const std::vector<double>& times, const std::vector<double>& delays) {
  ASSERT_EQ(times.size(), delays.size() + 1);
  for (size_t i = 0; i < delays.size(); ++i) {
    EXPECT_NEAR(times[i + 1] - times[i], 0.1 + 1.0 / 60.0 + delays[i], 1.5 / 60.0) << "gap " << i;
  }
}

TEST_F(CorvidTest, FailedLoadsAreRetriedAfterTwoFourEightAndEightSeconds) {
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkA.interstitial.loadErrors = {2, 2, 0, 1, 2}; });
  StartLoaded();
  ExpectGaps(LoadTimes("interstitial"), {2, 4, 8, 8, 8});
  auto lines = PlainLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Corvid inter ad LoadAdError message is " +
                          engine::sdk::CorvidAdError::ForLoadCode(2).GetMessage());
  EXPECT_EQ(corvid->InterAd->RetryDelayer().RetryAttempt(), 0) << "a success resets the delay";
}

TEST_F(CorvidTest, ASuccessfulLoadResetsTheRetryDelay) {
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkA.interstitial.loadErrors = {2, 2}; });
  StartLoaded();
  ExpectGaps(LoadTimes("interstitial"), {2, 4});

  // The fourth load fails: after a show, the reload is retried after 2 s again, not 8.
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkA.interstitial.loadErrors = {2, 2, 2, 2}; });
  corvid->InterAd->ShowAd(nullptr);
  ASSERT_TRUE(RunUntil([&] { return IsOnScreen("Host/CorvidFullscreenAd"); }));
  ASSERT_TRUE(Press("Host/CorvidFullscreenAd/closeButton"));
  ASSERT_TRUE(RunUntil([&] { return corvid->InterAd->IsLoaded(); }));
  auto times = LoadTimes("interstitial");
  ASSERT_EQ(times.size(), 5u);
  EXPECT_NEAR(times[4] - times[3], 0.1 + 1.0 / 60.0 + 2.0, 1.5 / 60.0);
}

TEST_F(CorvidTest, NoFillEndsLoadingOfThatAdapterOnly) {
  Configure([](engine::sdk::SimulatorConfig& c) {
    c.networkA.interstitial.fill = false;
    c.networkA.banner.fill = false;
  });
  Start();
  ASSERT_TRUE(RunUntil([&] { return corvid->AppOpenAd->IsLoaded() && corvid->RewardAd->IsLoaded(); }));
  pump.Seconds(30.0);
  EXPECT_EQ(LoadTimes("interstitial").size(), 1u);
  EXPECT_EQ(LoadTimes("banner").size(), 1u);
  EXPECT_TRUE(corvid->InterAd->IsRecieveNoFill());
  EXPECT_FALSE(corvid->InterAd->IsLoaded());
  EXPECT_TRUE(corvid->AppOpenAd->IsLoaded());
  EXPECT_TRUE(corvid->RewardAd->IsLoaded());
  std::string noFill = engine::sdk::CorvidAdError::ForLoadCode(3).GetMessage();
  auto lines = PlainLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Corvid inter ad LoadAdError message is " + noFill), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Corvid banner ad LoadAdError message is " + noFill), lines.end());

  // Later loads are refused for the run, even after a show.
  corvid->InterAd->LoadAd();
  pump.Seconds(1.0);
  EXPECT_EQ(LoadTimes("interstitial").size(), 1u);
}

TEST_F(CorvidTest, EachFormatLogsItsOwnLoadErrorText) {
  Configure([](engine::sdk::SimulatorConfig& c) {
    c.networkA.appOpen.fill = false;
    c.networkA.rewarded.fill = false;
    c.networkA.banner.loadErrors = {0};
  });
  Start();
  pump.Seconds(1.0);
  auto lines = PlainLines();
  auto has = [&](const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_TRUE(has("Corvid app open ad LoadAdError message is No fill"));
  EXPECT_TRUE(has("Corvid reward ad LoadAdError message is No fill"));
  EXPECT_TRUE(has("Corvid banner ad LoadAdError message is Internal error"));
}

TEST_F(CorvidTest, LoadAnswersArriveOnTheNetworksThreadAndResultsOnTheMainThread) {
  auto mainThread = std::this_thread::get_id();
  Start();
  std::thread::id bannerThread;
  corvid->BannerAd->OnLoadedEvent().Add([&](app::IBanner*) { bannerThread = std::this_thread::get_id(); });
  ASSERT_TRUE(RunUntil([&] { return corvid->InterAd->IsLoaded() && bannerThread != std::thread::id(); }));
  EXPECT_NE(bannerThread, mainThread);

  std::thread::id resultThread;
  corvid->InterAd->ShowAd([&](app::AdsResult) { resultThread = std::this_thread::get_id(); });
  pump.Frame();
  Press("Host/CorvidFullscreenAd/closeButton");
  ASSERT_TRUE(RunUntil([&] { return resultThread != std::thread::id(); }));
  EXPECT_EQ(resultThread, mainThread);
}

}  // namespace
