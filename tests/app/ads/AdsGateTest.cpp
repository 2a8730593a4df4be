/*
 * Tests the rules by which the controller shows or refuses a full-screen ad, using fakes that
 * count their shows and end when a test calls Finish. Make builds the controller, adds one fake to
 * each waterfall and holds consent back, so the outcome depends on the fakes and the cooldown
 * alone. Requests, refusals and results are synchronous here, and frames are pumped mainly to let
 * the cooldown pass. A test that calls Make repeatedly must clear the scene and replace the used
 * fakes in between.
 */
#include "app/ads/AdsController.h"
#include "app/ads/ConsentFormRequester.h"
#include "app/core/IScreenController.h"
#include "engine/scene/Scene.h"
#include "tests/support/AdsTestSupport.h"

namespace {

using adstest::FakeAds;
using adstest::ResultLog;
using app::AdsResult;

class FakeScreenController : public app::IScreenController {
 public:
  app::ScreenModelMap currentState() const override { return state; }
  engine::Task<void> RunModel(app::ScreenModelMap, app::ScreenParam) override { return engine::CompletedTask(); }
  app::ScreenModelMap state = app::ScreenModelMap::MainMenu;
};

// The controller with fake units in its waterfalls; consent never answers, so the networks stay
// out of the way.
class AdsGateTest : public adstest::AdsTest {
 protected:
  void Make(float coolDown = 5.0f) {
    auto config = engine::sdk::CurrentSimulatorConfig();
    // A million seconds is more than eleven days, far beyond what a test pumps. It has to be set
    // before the requester is created.
    config.consent.latency = 1e6;
    engine::sdk::SetSimulatorConfig(config);
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    engine::GameObject::Create("ConsentFormRequester", scene)->AddComponent<app::ConsentFormRequester>();
    app::GeneralAdSettings settings;
    settings.AdCoolDown = coolDown;
    // There is no blocking image here, and the controller has to work without one.
    ads = app::AdsController::Create(scene, settings, nullptr);
    ads->SetScreenController(&screens);
    // The waterfalls receive the addresses of the fixture's fakes, so the fakes have to stay in
    // place as long as the controller can use them.
    ads->AppOpenWaterfall().AddLastToWaterfall(&appOpen);
    ads->InterWaterfall().AddLastToWaterfall(&inter);
    ads->RewardWaterfall().AddLastToWaterfall(&reward);
    pump.Frame();
  }

  FakeScreenController screens;
  FakeAds appOpen{true}, inter{true}, reward{true};
  app::AdsController* ads = nullptr;
};

TEST_F(AdsGateTest, WakeUpMakesTheSharedInstanceAndTheNetworks) {
  Make();
  EXPECT_EQ(app::AdsController::Instance(), ads);
  EXPECT_NE(ads->CorvidController(), nullptr);
  EXPECT_NE(ads->TallowController(), nullptr);
  engine::GameObject::Destroy(&ads->gameObject());
  // The shared instance is checked after a pumped frame, once the destruction has been carried
  // out.
  pump.Frame();
  EXPECT_EQ(app::AdsController::Instance(), nullptr);
}

TEST_F(AdsGateTest, AWatchedAdStartsTheCooldownThatRefusesAtOnceUntilItEnds) {
  Make(5.0f);
  ResultLog first;
  ads->ShowInterAd(first.Action());  // the first request is not delayed
  // The show is counted before any frame is pumped, so an allowed request reaches the ad directly.
  ASSERT_EQ(inter.shows, 1);
  EXPECT_TRUE(ads->IsAdShowing());
  inter.Finish(AdsResult::Watched);
  EXPECT_EQ(first.results, std::vector<AdsResult>{AdsResult::Watched});
  EXPECT_FALSE(ads->IsAdShowing());

  pump.Frames(299);  // 1/60 s short of the cooldown
  ResultLog early;
  ads->ShowInterAd(early.Action());
  EXPECT_EQ(early.results, std::vector<AdsResult>{AdsResult::NotReady});
  // The refused request never got to the fake. It does not prolong the cooldown either, as the
  // request one frame later succeeds.
  EXPECT_EQ(inter.shows, 1);
  EXPECT_FALSE(ads->IsAdShowing());

  // Five seconds are 300 frames of 1/60 s. After 299 the request was refused; this frame makes
  // 300, and the end of the cooldown already counts as open.
  pump.Frame();
  ResultLog later;
  ads->ShowInterAd(later.Action());
  EXPECT_EQ(inter.shows, 2);
  EXPECT_EQ(later.Count(), 0u);  // on screen, waiting for its end
}

TEST_F(AdsGateTest, TheCooldownIsSharedByAllThreeFormats) {
  Make(5.0f);
  ads->ShowAppOpenAd(nullptr);
  appOpen.Finish(AdsResult::Watched);
  ResultLog interLog, rewardLog, appOpenLog;
  ads->ShowInterAd(interLog.Action());
  ads->ShowRewardAd(rewardLog.Action());
  ads->ShowAppOpenAd(appOpenLog.Action());
  EXPECT_EQ(interLog.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(rewardLog.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(appOpenLog.results, std::vector<AdsResult>{AdsResult::NotReady});
  // Neither of these formats has shown an ad yet, and both are refused because of the app open ad.
  EXPECT_EQ(inter.shows + reward.shows, 0);
  pump.Seconds(5.0);
  ads->ShowRewardAd(nullptr);
  EXPECT_EQ(reward.shows, 1);
}

TEST_F(AdsGateTest, NotReadyAndErrorResultsStartNoCooldown) {
  for (AdsResult result : {AdsResult::NotReady, AdsResult::Error}) {
    SCOPED_TRACE(app::AdsResultName(result));
    Make(5.0f);
    ResultLog log;
    ads->ShowInterAd(log.Action());
    inter.Finish(result);
    EXPECT_EQ(log.results, std::vector<AdsResult>{result});
    // No frame lies between the failed result and this request, so even a delay of one frame would
    // be noticed.
    ads->ShowRewardAd(nullptr);
    EXPECT_EQ(reward.shows, 1) << "the gate is idle again at once";
    reward.Finish(AdsResult::Watched);
    // The scene goes first, because its controller holds the addresses of the fakes. New fakes
    // then start counting from zero, so the expected count of 1 holds in the second pass too.
    engine::Scene::Main().Clear();
    inter = FakeAds(true);
    reward = FakeAds(true);
    appOpen = FakeAds(true);
  }
}

TEST_F(AdsGateTest, ZeroCooldownLetsAdsFollowEachOtherDirectly) {
  for (float coolDown : {0.0f, 0.0005f}) {  // 0.5 ms truncates to no delay at all
    Make(coolDown);
    ads->ShowInterAd(nullptr);
    inter.Finish(AdsResult::Watched);
    // Follows the result without a pumped frame. A cooldown of 0.0005 s is 0.5 ms, which becomes 0
    // whole milliseconds, so it behaves just like 0.
    ads->ShowInterAd(nullptr);
    EXPECT_EQ(inter.shows, 2) << coolDown;
    inter.Finish(AdsResult::Watched);
    engine::Scene::Main().Clear();
    inter = FakeAds(true);
  }
}

TEST_F(AdsGateTest, OneFullScreenAdAtATime) {
  Make();
  ResultLog first, second, third;
  ads->ShowInterAd(first.Action());
  ads->ShowRewardAd(second.Action());
  ads->ShowAppOpenAd(third.Action());
  EXPECT_EQ(second.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(third.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(reward.shows + appOpen.shows, 0);
  inter.Finish(AdsResult::Error);
  // The first request gets its own result and nothing else. The two refusals in between neither
  // ended it nor took over its callback.
  EXPECT_EQ(first.results, std::vector<AdsResult>{AdsResult::Error});
}

TEST_F(AdsGateTest, NothingLoadedIsNotReadyAndLeavesTheGateIdle) {
  Make();
  // With its one usable entry unloaded, the waterfall has nothing to offer.
  inter.loaded = false;
  ResultLog log;
  ads->ShowInterAd(log.Action());
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_FALSE(ads->IsAdShowing());
  // Another format can show at once, so the failed attempt left no ad marked as showing and no
  // cooldown running.
  ads->ShowRewardAd(nullptr);
  EXPECT_EQ(reward.shows, 1);
}

TEST_F(AdsGateTest, ARequestFromInsideTheResultCallbackIsRefused) {
  Make(0.0f);
  ResultLog nested;
  ads->ShowInterAd([&](AdsResult) { ads->ShowRewardAd(nested.Action()); });
  // The cooldown is zero and NotReady would start none anyway. That leaves the callback still
  // being in progress as the reason for the refusal, so the request counts as open until its
  // callback has returned.
  inter.Finish(AdsResult::NotReady);
  EXPECT_EQ(nested.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(reward.shows, 0);
}

TEST_F(AdsGateTest, EmptyCallbacksAreAllowedForEveryFormat) {
  Make(0.0f);
  ads->ShowAppOpenAd(nullptr);
  appOpen.Finish(AdsResult::Watched);
  ads->ShowInterAd(nullptr);
  inter.Finish(AdsResult::Watched);
  ads->ShowRewardAd(nullptr);
  reward.Finish(AdsResult::Watched);
  ads->ShowRewardAd(nullptr);  // refused or not, nothing to call
  // One app open ad, one interstitial and two rewarded ads. With a cooldown of zero the fourth
  // request is shown as well.
  EXPECT_EQ(appOpen.shows + inter.shows + reward.shows, 4);
}

TEST_F(AdsGateTest, BeforeConsentEveryRequestIsNotReady) {
  auto config = engine::sdk::CurrentSimulatorConfig();
  config.consent.latency = 1e6;
  engine::sdk::SetSimulatorConfig(config);
  // Built by hand instead of through Make, so no fakes are added and the waterfalls have only what
  // the networks bring.
  engine::GameObject* scene = engine::GameObject::Create("Scene");
  engine::GameObject::Create("ConsentFormRequester", scene)->AddComponent<app::ConsentFormRequester>();
  auto* controller = app::AdsController::Create(scene, {}, nullptr);
  pump.Seconds(2.0);
  ResultLog log;
  controller->ShowAppOpenAd(log.Action());
  controller->ShowInterAd(log.Action());
  controller->ShowRewardAd(log.Action());
  // Takes no callback, so the empty list of load calls below is what shows that it started
  // nothing.
  controller->ShowBanner();
  EXPECT_EQ(log.results, (std::vector<AdsResult>{AdsResult::NotReady, AdsResult::NotReady, AdsResult::NotReady}));
  EXPECT_TRUE(Calls("corvid", "load").empty());
}

TEST_F(AdsGateTest, LosingFocusShowsAnAppOpenAdExceptOnTheOpenAddonScreen) {
  Make(5.0f);
  screens.state = app::ScreenModelMap::OpenAddonPage;
  engine::Scene::Main().BroadcastFocus(false);
  // Checked right after the broadcast, because the controller reacts to it within the same call.
  EXPECT_EQ(appOpen.shows, 0);

  screens.state = app::ScreenModelMap::AddonPage;
  engine::Scene::Main().BroadcastFocus(true);  // regaining focus shows nothing
  EXPECT_EQ(appOpen.shows, 0);
  engine::Scene::Main().BroadcastFocus(false);
  EXPECT_EQ(appOpen.shows, 1);
  appOpen.Finish(AdsResult::Watched);

  engine::Scene::Main().BroadcastFocus(false);  // cooling down: the gate refuses
  EXPECT_EQ(appOpen.shows, 1);
  // The refused attempt did not restart the cooldown. Five seconds after it the ad shows again.
  pump.Seconds(5.0);
  engine::Scene::Main().BroadcastFocus(false);
  EXPECT_EQ(appOpen.shows, 2);
}

}  // namespace
