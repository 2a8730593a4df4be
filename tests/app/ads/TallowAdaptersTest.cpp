/*
 * Drives the Tallow controller and its banner, interstitial and rewarded units against the
 * simulated ad SDK, with time advanced by the frame pump. A test adjusts the simulator settings
 * where it needs to, starts a controller, pumps until loads or failures have arrived, then
 * compares the recorded SDK calls, the plain log lines and the results given to the show callback.
 * Settings have to be in place before Start, because loading begins there. The fixture holds the
 * current controller, so a further Start replaces it.
 */
#include <thread>

#include "app/ads/tallow/TallowController.h"
#include "engine/core/Time.h"
#include "engine/sdk/TallowAds.h"
#include "engine/sdk/TallowBanner.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/AdsTestSupport.h"

namespace {

using adstest::ResultLog;
using app::AdsResult;

class TallowTest : public adstest::AdsTest {
 protected:
  TallowTest() {
    Configure([](engine::sdk::SimulatorConfig& c) {
      c.networkB.initLatency = 0.1;
      for (auto* f : {&c.networkB.banner, &c.networkB.interstitial, &c.networkB.rewarded}) f->loadLatency = 0.1;
      // Tests press a button on a rewarded ad after a frame or two, far sooner than these three
      // seconds, so closing it there comes before the reward is earned.
      c.networkB.rewarded.rewardAfter = 3.0;
    });
  }
  // Changes a copy of the current settings and writes the whole copy back, so calls add up: a test
  // that sets one field keeps the short latencies from the constructor, and a value set earlier
  // stays until it is overwritten.
  static void Configure(const std::function<void(engine::sdk::SimulatorConfig&)>& change) {
    auto config = engine::sdk::CurrentSimulatorConfig();
    change(config);
    engine::sdk::SetSimulatorConfig(config);
  }
  // The new controller is constructed before the assignment releases the old one, so both exist
  // for a moment. A test that needs the old one gone first has to reset the pointer itself.
  app::TallowController& Start(std::string gameId = "5823107") {
    tallow = std::make_shared<app::TallowController>(app::TallowParameters{std::move(gameId)}, true);
    tallow->StartLoadingAds();
    return *tallow;
  }
  // Waits for the two full-screen units only; the banner may still be loading on return. A wait
  // that runs out marks the test as failed but still returns the controller, since ASSERT cannot
  // be used in a function that returns a value.
  app::TallowController& StartLoaded() {
    Start();
    EXPECT_TRUE(RunUntil([&] { return tallow->InterAd->IsLoaded() && tallow->RewardAd->IsLoaded(); }));
    return *tallow;
  }
  std::shared_ptr<app::TallowController> tallow;
};

TEST_F(TallowTest, StartsInTestModeWithTheGameIdAndLoadsItsPlacementsInOrder) {
  Start();
  int completions = 0;
  // Subscribing after Start is early enough: initialisation takes 0.1 s and no frame has been
  // pumped yet.
  tallow->OnInitializeComplete.Add([&] { ++completions; });
  pump.Seconds(1.0);
  EXPECT_EQ(Details("tallow", "initialize"), std::vector<std::string>{"5823107 test"});
  EXPECT_EQ(Details("tallow", "load"),
            (std::vector<std::string>{"Banner_Android", "Interstitial_Android", "Rewarded_Android"}));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tallow->InterAd->IsLoaded());
  EXPECT_TRUE(tallow->RewardAd->IsLoaded());
}

TEST_F(TallowTest, WithoutInitialisationNothingLoads) {
  app::TallowController controller({"5823107"}, false);
  // StartLoadingAds is not called on this controller. Asking each unit directly shows that the
  // units themselves hold back, not just the start sequence.
  controller.BannerAd->LoadAd();
  controller.InterAd->LoadAd();
  controller.RewardAd->LoadAd();
  pump.Seconds(1.0);
  EXPECT_TRUE(Calls("tallow", "load").empty());
  EXPECT_FALSE(controller.InterAd->IsLoaded());
  EXPECT_FALSE(controller.RewardAd->IsLoaded());
}

TEST_F(TallowTest, AFailedInitialisationIsLoggedAndTheNetworkStaysSilent) {
  struct Case {
    std::optional<std::string> initError;
    std::string gameId;
    std::string line;
  };
  const Case cases[] = {
      {"Servers unreachable", "5823107", "Tallow Initialization Failed: InternalError - Servers unreachable"},
      {std::nullopt, "", "Tallow Initialization Failed: InvalidArgument - Game ID must not be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    log.Sink().Clear();
    // Assigned in both cases because settings persist between calls: the second case's nullopt
    // removes the first one's error, leaving the empty game id as the only cause of failure.
    Configure([&](engine::sdk::SimulatorConfig& config) { config.networkB.initError = c.initError; });
    Start(c.gameId);
    pump.Seconds(2.0);
    EXPECT_EQ(PlainLines(), std::vector<std::string>{c.line});
    EXPECT_TRUE(Calls("tallow", "load").empty());
    ResultLog result;
    // No frame is pumped between the request and the check, so a unit without an ad has to answer
    // before ShowAd returns.
    tallow->InterAd->ShowAd(result.Action());
    EXPECT_EQ(result.results, std::vector<AdsResult>{AdsResult::NotReady});
  }
}

TEST_F(TallowTest, ACompletedInterstitialIsWatchedRestoresTimeAndReloadsAtOnce) {
  StartLoaded();
  size_t loads = Calls("tallow", "load").size();
  // Hides the fixture's log capture of the same name; in this test log holds show results.
  ResultLog log;
  tallow->InterAd->ShowAd(log.Action());
  // Game time has to stop inside ShowAd, before a frame runs. After the close, one frame is enough
  // to deliver the result, restore the scale to 1 and request the next load.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(IsOnScreen("Host/TallowFullscreenAd"));
  ASSERT_TRUE(Press("Host/TallowFullscreenAd/closeButton"));
  pump.Frame();
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Calls("tallow", "load").size(), loads + 1);
  EXPECT_FALSE(tallow->InterAd->IsLoaded()) << "loading again";
  EXPECT_TRUE(RunUntil([&] { return tallow->InterAd->IsLoaded(); }));
}

TEST_F(TallowTest, SkippedAdsAreWatchedToo) {
  for (bool rewarded : {false, true}) {
    for (const char* button : {"skipButton", "closeButton"}) {  // a rewarded ad closed early is skipped
      SCOPED_TRACE(std::string(rewarded ? "rewarded " : "interstitial ") + button);
      StartLoaded();
      ResultLog log;
      // Casting one branch to IAds lets the other convert to it, so the rest of the loop handles
      // both units through one reference.
      app::IAds& unit = rewarded ? static_cast<app::IAds&>(*tallow->RewardAd) : *tallow->InterAd;
      unit.ShowAd(log.Action());
      pump.Frame();
      ASSERT_TRUE(Press(std::string("Host/TallowFullscreenAd/") + button));
      pump.Frames(2);
      EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
      EXPECT_FALSE(IsOnScreen("Host/TallowFullscreenAd"));
      // Releases the controller before the next round's Start constructs another, so rounds do not
      // overlap.
      tallow.reset();
    }
  }
}

TEST_F(TallowTest, FailedShowsAnswerDifferentlyAndAreLogged) {
  Configure([](engine::sdk::SimulatorConfig& c) {
    // The same SDK error is given to both units because their answers differ: the interstitial
    // passes on Error, while the rewarded unit reports NotReady.
    c.networkB.interstitial.showError = "Video player crashed";
    c.networkB.rewarded.showError = "Video player crashed";
  });
  StartLoaded();
  ResultLog inter, reward;
  tallow->InterAd->ShowAd(inter.Action());
  // Lets the interstitial's failure arrive before the rewarded show begins, which also fixes the
  // order of the two log lines below.
  pump.Frame();
  tallow->RewardAd->ShowAd(reward.Action());
  pump.Frame();
  EXPECT_EQ(inter.results, std::vector<AdsResult>{AdsResult::Error});
  EXPECT_EQ(reward.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(PlainLines(), (std::vector<std::string>{"Tallow inter ad failed to show InternalError Video player crashed",
                                                    "Tallow reward ad failed to show InternalError Video player crashed"}));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(IsOnScreen("Host/TallowFullscreenAd"));
  EXPECT_TRUE(RunUntil([&] { return tallow->InterAd->IsLoaded() && tallow->RewardAd->IsLoaded(); }))
      << "a failed show starts a new load";
}

TEST_F(TallowTest, AFailedLoadIsSilentAndNotRetried) {
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkB.interstitial.loadErrors = {5}; });
  Start();
  // Far longer than the 0.1 s load latency, so a delayed retry would have time to add a second
  // interstitial entry to the load record.
  pump.Seconds(20.0);
  EXPECT_FALSE(tallow->InterAd->IsLoaded());
  EXPECT_EQ(Details("tallow", "load"),
            (std::vector<std::string>{"Banner_Android", "Interstitial_Android", "Rewarded_Android"}));
  EXPECT_TRUE(PlainLines().empty());
}

TEST_F(TallowTest, TheBannerHidesItselfReportsOnceAndShowsAtTheBottomCentre) {
  // With a refresh after one second, the five seconds pumped below leave room for several
  // refreshes, yet the loaded event may be raised only once.
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkB.banner.refreshAfter = 1.0; });
  Start();
  int loadedEvents = 0;
  tallow->BannerAd->OnLoadedEvent().Add([&](app::IBanner*) {
    EXPECT_FALSE(IsOnScreen("Host/TallowBanner")) << "hidden before the event";
    ++loadedEvents;
  });
  pump.Seconds(5.0);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(engine::sdk::TallowBanner::Position(), engine::sdk::TallowBannerPosition::BottomCenter);
  tallow->BannerAd->Show();
  engine::GameObject* banner = Find("Host/TallowBanner");
  ASSERT_NE(banner, nullptr);
  engine::Rect rect = engine::ui::RectTransformUtility::ScreenRect(banner->Transform());
  // The bottom edge lies at y = 0, and a centre of 540 is the middle of a screen 1080 wide.
  EXPECT_NEAR(rect.y, 0.0f, 0.5f);
  EXPECT_NEAR(rect.center().x, 540.0f, 0.5f);
  pump.Seconds(3.0);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_TRUE(IsOnScreen("Host/TallowBanner"));
  tallow->BannerAd->Hide();
  EXPECT_FALSE(IsOnScreen("Host/TallowBanner"));
}

TEST_F(TallowTest, AFailedBannerLoadIsLogged) {
  Configure([](engine::sdk::SimulatorConfig& c) { c.networkB.banner.fill = false; });
  Start();
  pump.Seconds(5.0);
  EXPECT_EQ(PlainLines(), std::vector<std::string>{"Tallow banner ad failed to load: NoFill for placement Banner_Android"});
  // The banner is requested first, and its missing fill must not keep the other two placements
  // from loading: three requests in all, one for each.
  EXPECT_EQ(Details("tallow", "load").front(), "Banner_Android");
  EXPECT_EQ(Calls("tallow", "load").size(), 3u) << "no retry";
}

TEST_F(TallowTest, ListenersAreCalledOnTheMainThread) {
  auto mainThread = std::this_thread::get_id();
  Start();
  // A default-constructed id equals that of no running thread, so a callback that is never called
  // fails the comparisons below as surely as one called on the wrong thread.
  std::thread::id bannerThread, resultThread;
  tallow->BannerAd->OnLoadedEvent().Add([&](app::IBanner*) { bannerThread = std::this_thread::get_id(); });
  ASSERT_TRUE(RunUntil([&] { return tallow->InterAd->IsLoaded(); }));
  tallow->InterAd->ShowAd([&](AdsResult) { resultThread = std::this_thread::get_id(); });
  pump.Frame();
  Press("Host/TallowFullscreenAd/closeButton");
  pump.Frame();
  EXPECT_EQ(bannerThread, mainThread);
  EXPECT_EQ(resultThread, mainThread);
}

}  // namespace
