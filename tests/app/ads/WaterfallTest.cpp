/*
 * Checks how the waterfalls choose among ad units, using fakes whose loads and results are
 * triggered by hand. The full-screen waterfalls look for a loaded unit in the order of adding at
 * each show and pass that unit's result to the caller. The banner waterfall instead chooses once,
 * taking whichever unit loads first, and remembers whether it should be visible. The app-open
 * waterfall also has a rule of its own, which refuses a show while another is open.
 */
#include "app/ads/AppOpenAdWaterfall.h"
#include "app/ads/BannerAdWaterfall.h"
#include "app/ads/InterAdWaterfall.h"
#include "app/ads/RewardAdWaterfall.h"
#include "tests/support/AdsTestSupport.h"

namespace {

using adstest::FakeAds;
using adstest::FakeBanner;
using adstest::ResultLog;
using app::AdsResult;

// Holds no state; it only lets each typed test run once for every waterfall in the list below. A
// type added there must be default-constructible and offer AddLastToWaterfall, ShowAd and IsLoaded
// with the same meaning.
template <class Waterfall>
class FullScreenWaterfallTest : public ::testing::Test {};

using FullScreenWaterfalls = ::testing::Types<app::InterAdWaterfall, app::RewardAdWaterfall, app::AppOpenAdWaterfall>;
TYPED_TEST_SUITE(FullScreenWaterfallTest, FullScreenWaterfalls);

TYPED_TEST(FullScreenWaterfallTest, NothingLoadedAnswersNotReadyBeforeShowAdReturns) {
  TypeParam empty;
  ResultLog log;
  empty.ShowAd(log.Action());
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_FALSE(empty.IsLoaded());

  TypeParam unloaded;
  FakeAds a, b;
  unloaded.AddLastToWaterfall(&a);
  unloaded.AddLastToWaterfall(&b);
  ResultLog second;
  unloaded.ShowAd(second.Action());
  EXPECT_EQ(second.results, std::vector<AdsResult>{AdsResult::NotReady});
  EXPECT_EQ(a.shows + b.shows, 0);
  unloaded.ShowAd(nullptr);  // an empty callback is allowed
}

TYPED_TEST(FullScreenWaterfallTest, ShowsTheFirstAddedLoadedUnit) {
  TypeParam waterfall;
  FakeAds networkA(true), networkB(true);
  waterfall.AddLastToWaterfall(&networkA);
  waterfall.AddLastToWaterfall(&networkB);
  ResultLog log;
  waterfall.ShowAd(log.Action());
  EXPECT_EQ(networkA.shows, 1);
  EXPECT_EQ(networkB.shows, 0);
  // The first show has to finish before the second one starts, because the app-open type ignores
  // requests while its ad is open.
  networkA.Finish(AdsResult::Watched);
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Watched});

  // The waterfall is not rebuilt, so the second show proves that the units are examined anew each
  // time: A is passed over now and B is taken.
  networkA.loaded = false;
  ResultLog onlyB;
  waterfall.ShowAd(onlyB.Action());
  EXPECT_EQ(networkB.shows, 1);
  networkB.Finish(AdsResult::Watched);
  EXPECT_EQ(onlyB.results, std::vector<AdsResult>{AdsResult::Watched});
}

TYPED_TEST(FullScreenWaterfallTest, AChosenUnitThatFailsIsNotFollowedByTheNext) {
  TypeParam waterfall;
  FakeAds networkA(true), networkB(true);
  waterfall.AddLastToWaterfall(&networkA);
  waterfall.AddLastToWaterfall(&networkB);
  ResultLog log;
  waterfall.ShowAd(log.Action());
  // B is loaded and could have been shown, but once A is chosen its error goes to the caller as
  // the final answer.
  networkA.Finish(AdsResult::Error);
  EXPECT_EQ(log.results, std::vector<AdsResult>{AdsResult::Error});
  EXPECT_EQ(networkB.shows, 0);
}

TEST(AppOpenAdWaterfallTest, IgnoresRequestsWhileItsAdIsOnScreen) {
  app::AppOpenAdWaterfall waterfall;
  FakeAds unit(true);
  waterfall.AddLastToWaterfall(&unit);
  ResultLog first, during, after;
  waterfall.ShowAd(first.Action());
  waterfall.ShowAd(during.Action());
  EXPECT_EQ(unit.shows, 1);
  EXPECT_EQ(during.Count(), 0u);  // ignored: no callback at all

  // Finishing the first ad opens the waterfall again but does not replay the ignored request:
  // shows rise to 2 only through the new call.
  unit.Finish(AdsResult::Watched);
  waterfall.ShowAd(after.Action());
  EXPECT_EQ(unit.shows, 2);
  EXPECT_EQ(during.Count(), 0u);
}

TEST(AppOpenAdWaterfallTest, TheCallerHearsTheResultBeforeTheWaterfallReopens) {
  app::AppOpenAdWaterfall waterfall;
  FakeAds unit(true);
  waterfall.AddLastToWaterfall(&unit);
  // Starts at -1 so that a callback that never runs is told apart from one whose nested request
  // was ignored. Had the waterfall reopened before telling the caller, the nested show would have
  // made this 2 instead of 1.
  int nestedShows = -1;
  waterfall.ShowAd([&](AdsResult) {
    waterfall.ShowAd(nullptr);  // still open: ignored
    nestedShows = unit.shows;
  });
  // A result of NotReady must reopen the waterfall just as Watched does, or the next show would be
  // ignored.
  unit.Finish(AdsResult::NotReady);
  EXPECT_EQ(nestedShows, 1);
  waterfall.ShowAd(nullptr);
  EXPECT_EQ(unit.shows, 2);
}

TEST(BannerAdWaterfallTest, TheFirstBannerToLoadWinsForTheRunWhateverTheOrder) {
  app::BannerAdWaterfall waterfall;
  FakeBanner networkA, networkB;
  waterfall.AddLastToWaterfall(&networkA);
  waterfall.AddLastToWaterfall(&networkB);

  // B was added last but loads first, so it wins; A's later load neither replaces it nor becomes
  // visible.
  networkB.Load();
  EXPECT_EQ(waterfall.FirstLoadedBanner(), &networkB);
  EXPECT_TRUE(networkB.visible);

  networkA.Load();
  EXPECT_EQ(waterfall.FirstLoadedBanner(), &networkB);
  EXPECT_FALSE(networkA.visible);

  // Each unit is considered once: later loads are not seen.
  EXPECT_FALSE(networkA.loaded.HasSubscribers());
  EXPECT_FALSE(networkB.loaded.HasSubscribers());

  waterfall.Hide();
  EXPECT_FALSE(networkB.visible);
  waterfall.Show();
  EXPECT_TRUE(networkB.visible);
  EXPECT_FALSE(networkA.visible);
}

TEST(BannerAdWaterfallTest, HideBeforeAnyLoadKeepsTheFirstBannerHiddenUntilShow) {
  app::BannerAdWaterfall waterfall;
  FakeBanner banner;
  waterfall.AddLastToWaterfall(&banner);
  waterfall.Hide();
  waterfall.Show();
  waterfall.Hide();  // only recorded: nothing is chosen yet
  EXPECT_EQ(banner.showCalls + banner.hideCalls, 0);
  EXPECT_FALSE(waterfall.IsShow());

  // The load consults the last recorded wish, here hidden, so the banner is chosen without a
  // single Show call.
  banner.Load();
  EXPECT_EQ(waterfall.FirstLoadedBanner(), &banner);
  EXPECT_FALSE(banner.visible);
  EXPECT_EQ(banner.showCalls, 0);

  waterfall.Show();
  EXPECT_TRUE(banner.visible);
}

}  // namespace
