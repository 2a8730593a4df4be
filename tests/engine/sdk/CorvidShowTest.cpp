/*
 * Drives the ads controller against the simulated network and checks what the user and the calling
 * code see: the results passed to the callback, the overlay under Host, the time scale and the
 * recorded load calls. One parameterized body runs a table of format and ending pairs, and the
 * tests after it cover touch blocking, the reward countdown, text layout, the banner and teardown
 * during a show. Tests that need other simulator settings change them before starting the
 * controller. After that, time moves only when a test steps the pump, so checks between steps see
 * a settled frame.
 */
#include "engine/core/Time.h"
#include "engine/ui/HostRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransformUtility.h"
#include "CorvidTestSupport.h"

namespace {

using adstest::CorvidTest;
using adstest::ResultLog;
using app::AdsResult;

enum class Format { AppOpen, Inter, Reward };
// Close presses the close button without waiting for a reward, DisplayFailure makes the network
// refuse to show, and Reward waits for the reward before closing.
enum class Ending { Close, DisplayFailure, Reward };

// One row of the table. The name becomes the suffix of the generated test name, so it must be
// unique and use only letters, digits and underscores.
struct ShowCase {
  const char* name;
  Format format;
  Ending ending;
  AdsResult expected;
};

class CorvidShowTest : public CorvidTest, public ::testing::WithParamInterface<ShowCase> {
 protected:
  // Dereferences the controller, so it may be called only after Start or StartLoaded has created
  // it. The switch handles every Format, and the return after it is reached only by a value
  // outside the enum.
  app::IAds& Unit(Format format) {
    switch (format) {
      case Format::AppOpen: return *corvid->AppOpenAd;
      case Format::Inter: return *corvid->InterAd;
      case Format::Reward: return *corvid->RewardAd;
    }
    return *corvid->InterAd;
  }
};

// Every started show ends with exactly one result and a new load.
TEST_P(CorvidShowTest, EndsWithExactlyOneResultAndReloads) {
  const ShowCase& c = GetParam();
  if (c.ending == Ending::DisplayFailure) {
    Configure([](engine::sdk::SimulatorConfig& config) {
      // The error goes on all three full-screen formats, so this branch needs no switch on the
      // format under test.
      for (auto* f : {&config.networkA.appOpen, &config.networkA.interstitial, &config.networkA.rewarded})
        f->showError = "The ad could not be shown.";
    });
  }
  // Configure edits a copy of the current settings and stores it back, so a showError set above
  // survives this second call.
  Configure([](engine::sdk::SimulatorConfig& config) { config.networkA.rewarded.rewardAfter = 3.0; });
  StartLoaded();
  app::IAds& unit = Unit(c.format);
  // Taken once the initial loads are done, so a higher count at the end can only come from loads
  // requested after this point.
  size_t loadsBefore = Calls("corvid", "load").size();

  ResultLog log;
  unit.ShowAd(log.Action());
  pump.Frame();
  if (c.ending == Ending::DisplayFailure) {
    EXPECT_FALSE(IsOnScreen("Host/CorvidFullscreenAd"));
  } else {  // NOLINT
    ASSERT_TRUE(IsOnScreen("Host/CorvidFullscreenAd"));
    if (c.ending == Ending::Close) {
      ASSERT_TRUE(Press("Host/CorvidFullscreenAd/closeButton"));
    }
    if (c.ending == Ending::Reward) {
      // One frame plus 2.9 s is about 2.92 s, just short of the 3 s reward; the next 0.2 s takes
      // it to about 3.12 s.
      pump.Seconds(2.9);
      EXPECT_EQ(log.Count(), 0u) << "no result before the reward";
      pump.Seconds(0.2);
      // The result arrives while the ad is still up. The same comparison after closing then proves
      // that the close adds no second result.
      EXPECT_EQ(log.results, std::vector<AdsResult>{c.expected});
      EXPECT_TRUE(IsOnScreen("Host/CorvidFullscreenAd")) << "the ad stays until the user closes it";
      ASSERT_TRUE(Press("Host/CorvidFullscreenAd/closeButton"));
    }
  }
  // Leaves time for a stray second result to show up and for the new load to be requested.
  // Comparing the whole vector catches both a missing and a repeated result.
  pump.Seconds(2.0);
  EXPECT_EQ(log.results, std::vector<AdsResult>{c.expected});
  EXPECT_FALSE(IsOnScreen("Host/CorvidFullscreenAd"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_GT(Calls("corvid", "load").size(), loadsBefore) << "a new ad starts loading";
  EXPECT_TRUE(RunUntil([&] { return unit.IsLoaded(); }));
}

// Only the rewarded format depends on when it is closed: Watched after the reward, NotReady before
// it. The other two count a plain close as Watched.
INSTANTIATE_TEST_SUITE_P(
    Shows, CorvidShowTest,
    ::testing::Values(ShowCase{"AppOpenClosed", Format::AppOpen, Ending::Close, AdsResult::Watched},
                      ShowCase{"AppOpenFailed", Format::AppOpen, Ending::DisplayFailure, AdsResult::Error},
                      ShowCase{"InterClosed", Format::Inter, Ending::Close, AdsResult::Watched},
                      ShowCase{"InterFailed", Format::Inter, Ending::DisplayFailure, AdsResult::Error},
                      ShowCase{"RewardEarned", Format::Reward, Ending::Reward, AdsResult::Watched},
                      ShowCase{"RewardClosedEarly", Format::Reward, Ending::Close, AdsResult::NotReady},
                      ShowCase{"RewardFailed", Format::Reward, Ending::DisplayFailure, AdsResult::Error}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(CorvidTest, AnInterstitialStopsTimeAndBlocksTouchesWhileOnScreen) {
  engine::GameObject* overlay = engine::GameObject::Create("blockingImage");
  auto* blocking = overlay->AddComponent<engine::ui::CanvasGroup>();
  blocking->blocksRaycasts = false;
  Start();
  // Start builds a new controller, so the group can be attached only after it.
  corvid->InterAd->BlockingImage = blocking;

  // Nothing loaded yet: NotReady at once, and time and touches are restored at once.
  ResultLog early;
  // No frame runs between the call and the checks, so the result has to be delivered inside ShowAd
  // itself.
  corvid->InterAd->ShowAd(early.Action());
  EXPECT_EQ(early.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(blocking->blocksRaycasts);

  ASSERT_TRUE(RunUntil([&] { return corvid->InterAd->IsLoaded(); }));
  ResultLog log;
  corvid->InterAd->ShowAd(log.Action());
  pump.Frame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(blocking->blocksRaycasts);
  // Closing must undo both effects of the show, so time scale and raycast blocking are checked
  // again along with the result.
  Press("Host/CorvidFullscreenAd/closeButton");
  pump.Frames(3);
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(blocking->blocksRaycasts);
}

TEST_F(CorvidTest, TheRewardedAdCountsDownAndLeavesTimeAlone) {
  Configure([](engine::sdk::SimulatorConfig& config) { config.networkA.rewarded.rewardAfter = 5.0; });
  StartLoaded();
  // A show without a callback is valid; the countdown runs the same way.
  corvid->RewardAd->ShowAd(nullptr);
  pump.Frame();
  auto* countdown = Find("Host/CorvidFullscreenAd//countdownText")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(countdown->GetText(), "Reward in 5 s");
  // One frame plus 2.0 s leaves about 2.98 s of the 5 s wait, which must read as 3. Another 3.0 s
  // passes the mark and switches the text.
  pump.Seconds(2.0);
  EXPECT_EQ(countdown->GetText(), "Reward in 3 s");
  // Unlike the interstitial, a rewarded ad keeps the time scale at 1 while it is on screen.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  pump.Seconds(3.0);
  EXPECT_EQ(countdown->GetText(), "Reward granted");
}

// The countdown once sat on top of the headline; every line of the ad must stay readable.
TEST_F(CorvidTest, TheRewardedAdsTextsDoNotOverlap) {
  StartLoaded();
  corvid->RewardAd->ShowAd(nullptr);
  pump.Frame();
  engine::GameObject* ad = Find("Host/CorvidFullscreenAd");
  ASSERT_NE(ad, nullptr);
  auto texts = ad->GetComponentsInChildren<engine::ui::Text>();
  // Without a minimum count the loops below could pass by comparing nothing.
  ASSERT_GE(texts.size(), 5u);
  for (size_t i = 0; i < texts.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a text with itself; five texts give ten
    // comparisons.
    for (size_t j = i + 1; j < texts.size(); ++j) {
      engine::Rect a = engine::ui::RectTransformUtility::ScreenRect(texts[i]->gameObject().Transform());
      engine::Rect b = engine::ui::RectTransformUtility::ScreenRect(texts[j]->gameObject().Transform());
      EXPECT_FALSE(a.Overlaps(b)) << texts[i]->gameObject().Name() << " and " << texts[j]->gameObject().Name();
    }
  }
}

TEST_F(CorvidTest, TheAdOverlaySwallowsTouchesMeantForTheApp) {
  engine::GameObject* app = engine::GameObject::Create("RootCanvas");
  app->AddComponent<engine::ui::Canvas>();
  app->AddComponent<engine::ui::CanvasScaler>();
  engine::GameObject* buttonObject = engine::GameObject::Create("appButton", app);
  // The button fills its parent, so a tap that gets past the ad lands on it wherever it falls.
  buttonObject->Transform().StretchToParent();
  buttonObject->AddComponent<engine::ui::Image>();
  int appTaps = 0;
  buttonObject->AddComponent<engine::ui::Button>()->onClick.Add([&] { ++appTaps; });
  engine::HostRoot::Create();
  engine::HostRoot::KeepOnTop();
  StartLoaded();
  corvid->InterAd->ShowAd(nullptr);
  pump.Frame();

  auto& events = engine::ui::EventSystem::Main();
  // Press and release are given a frame each, so the event system processes them as separate
  // steps.
  auto tap = [&](engine::Vec2 p) {
    events.PointerDown(0, p);
    pump.Frame();
    events.PointerUp(0, p);
    pump.Frame();
  };
  tap({540, 400});
  EXPECT_EQ(appTaps, 0);
  EXPECT_TRUE(IsOnScreen("Host/CorvidFullscreenAd"));
  engine::GameObject* close = Find("Host/CorvidFullscreenAd/closeButton");
  // Closes through a real pointer tap at the button's centre, which shows that the overlay still
  // takes its own touches.
  tap(engine::ui::RectTransformUtility::ScreenRect(close->Transform()).center());
  pump.Frames(2);
  EXPECT_FALSE(IsOnScreen("Host/CorvidFullscreenAd"));
  // The same point as the first tap now reaches the app, so that tap was stopped by the overlay
  // and did not simply miss the button.
  tap({540, 400});
  EXPECT_EQ(appTaps, 1);
}

TEST_F(CorvidTest, TheBannerHidesItselfOnLoadAndReportsOnlyItsFirstLoad) {
  Configure([](engine::sdk::SimulatorConfig& config) { config.networkA.banner.refreshAfter = 1.0; });
  Start();
  int loadedEvents = 0;
  // Added before any frame runs, so the first load cannot finish unnoticed.
  corvid->BannerAd->OnLoadedEvent().Add([&](app::IBanner* banner) {
    EXPECT_EQ(banner, corvid->BannerAd.get());
    ++loadedEvents;
  });
  // Five seconds with a refresh after 1 s gives room for several refreshes. Checking in each frame
  // also catches a banner that flashes up for a single one.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    pump.Frame();
    ASSERT_FALSE(IsOnScreen("Host/CorvidBanner")) << "never on screen before Show, frame " << frame;
  }
  EXPECT_EQ(loadedEvents, 1) << "refreshes are not reported";

  corvid->BannerAd->Show();
  pump.Frame();
  engine::GameObject* banner = Find("Host/CorvidBanner");
  ASSERT_NE(banner, nullptr);
  engine::Rect rect = engine::ui::RectTransformUtility::ScreenRect(banner->Transform());
  EXPECT_NEAR(rect.y, 0.0f, 0.5f) << "at the bottom";
  EXPECT_NEAR(rect.center().x, 540.0f, 0.5f);
  pump.Seconds(3.0);  // a refresh neither hides it nor reports again
  EXPECT_TRUE(IsOnScreen("Host/CorvidBanner"));
  EXPECT_EQ(loadedEvents, 1);
  corvid->BannerAd->Hide();
  pump.Frame();
  EXPECT_FALSE(IsOnScreen("Host/CorvidBanner"));
}

TEST_F(CorvidTest, AFailedBannerLoadIsRetriedAfterTheDelay) {
  // Two queued errors make the first two loads fail and the third succeed, hence three load times
  // below.
  Configure([](engine::sdk::SimulatorConfig& config) { config.networkA.banner.loadErrors = {2, 2}; });
  Start();
  int loadedEvents = 0;
  corvid->BannerAd->OnLoadedEvent().Add([&](app::IBanner*) { ++loadedEvents; });
  ASSERT_TRUE(RunUntil([&] { return loadedEvents == 1; }));
  auto times = LoadTimes("banner");
  ASSERT_EQ(times.size(), 3u);
  // The gap is 0.1 s load latency, one frame and the retry delay, which is 2 s after the first
  // failure and 4 s after the second. The tolerance is one and a half frames.
  EXPECT_NEAR(times[1] - times[0], 0.1 + 1.0 / 60.0 + 2.0, 1.5 / 60.0);
  EXPECT_NEAR(times[2] - times[1], 0.1 + 1.0 / 60.0 + 4.0, 1.5 / 60.0);
  EXPECT_EQ(Find("//CorvidBanner"), nullptr);
}

TEST_F(CorvidTest, DestroyingTheControllerMidShowLeavesNothingBehindToCallBack) {
  StartLoaded();
  ResultLog log;
  corvid->RewardAd->ShowAd(log.Action());
  corvid->InterAd->LoadAd();  // a load still in flight as well
  pump.Frame();
  // Drops the fixture's reference while a show and a load are both pending; neither may reach the
  // log afterwards.
  corvid.reset();
  pump.Seconds(6.0);  // the reward would come now
  // The return value is ignored because the test cares only that a press now reports nothing.
  Press("Host/CorvidFullscreenAd/closeButton");
  pump.Seconds(12.0);
  EXPECT_EQ(log.Count(), 0u);
}

}  // namespace
