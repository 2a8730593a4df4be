/*
 * Drives a progress bar with hand-pumped frames and compares the image's fill with a computed
 * number of steps. A run started by Animate or AnimateToZero takes its first step inside the call
 * and one more per frame, so n frames later n + 1 steps are done. The bar keeps a ratio of its
 * own, apart from the image, and the task of a run that moved the bar completes a frame after its
 * last step. IncreaseAnimate goes through a tween instead.
 */
#include <gtest/gtest.h>

#include "app/widgets/DynamicProgressBarView.h"
#include "app/widgets/ProgressBarView.h"
#include "engine/async/Task.h"
#include "WidgetFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ProgressBar : public widgettest::WidgetFixture {
 protected:
  ProgressBar() {
    auto* o = Box("bar", root, {100, 100, 400, 40});
    image = o->AddComponent<ui::Image>();
    image->type = ui::ImageType::Filled;
    image->SetFillAmount(0);
    bar = o->AddComponent<app::DynamicProgressBarView>();
    bar->image = image;
  }

  // Reads through the fixture's own pointer, so it still works after a test sets bar->image to
  // null.
  float Fill() const { return image->FillAmount(); }

  ui::Image* image = nullptr;
  app::DynamicProgressBarView* bar = nullptr;
};

TEST_F(ProgressBar, ReportsAreKeptWithinTheBarAndNeedAnImage) {
  bar->Report(1.5f);
  EXPECT_EQ(Fill(), 1.0f);
  bar->ReportToZero(-0.2f);
  EXPECT_EQ(Fill(), 0.0f);
  bar->Report(0.3f);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
  bar->image = nullptr;
  bar->Report(0.9f);
  bar->ReportToZero(0.1f);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

// 0.51 s to the full bar: 30.6 frames' worth, so the 31st step passes the target.
TEST_F(ProgressBar, AFillStepsOncePerFrameAndEndsOnTheFrameAfterPassingItsTarget) {
  // About 0.0327 of the bar: 30 steps reach 0.980, and the 31st would reach 1.013 but is held at
  // 1.
  const float step = kFrame / 0.51f;
  Task<void> fill = bar->Animate(0.51f, 1.0f);
  EXPECT_TRUE(bar->canAnimate);
  EXPECT_NEAR(Fill(), step, 1e-5f);  // the first step comes with the call
  pump.Frames(29);
  EXPECT_NEAR(Fill(), 30 * step, 1e-4f);
  // The stored ratio is one step behind the image: 0.948 against 0.980.
  EXPECT_NEAR(bar->CurrentRatio(), 29 * step, 1e-4f);
  pump.Frame();
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(fill.IsCompleted());
  pump.Frame();
  EXPECT_TRUE(fill.IsSucceeded());
  EXPECT_FALSE(bar->canAnimate);
  EXPECT_EQ(bar->CurrentRatio(), 0.0f);
}

TEST_F(ProgressBar, FillsThatHaveNothingToDoOrNoTime) {
  // The image shows 0.7 while the stored ratio is 0. The target is compared with the stored ratio,
  // so the image is left alone.
  image->SetFillAmount(0.7f);
  Task<void> none = bar->Animate(1.0f, 0.0f);  // the target is not above the stored ratio
  EXPECT_TRUE(none.IsSucceeded());
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
  EXPECT_FALSE(bar->canAnimate);
  EXPECT_EQ(bar->CurrentRatio(), 0.0f);

  Task<void> instant = bar->Animate(0.0f, 0.6f);
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  pump.Frame();
  EXPECT_TRUE(instant.IsSucceeded());
}

TEST_F(ProgressBar, APausedFillResumesFromWhereItStoodAtTheSameSpeed) {
  const float step = kFrame / 0.51f;
  Task<void> fill = bar->Animate(0.51f, 1.0f);
  pump.Frames(9);
  ASSERT_NEAR(Fill(), 10 * step, 1e-4f);
  bar->PauseAnimation();
  pump.Frame();
  EXPECT_TRUE(fill.IsSucceeded());
  EXPECT_NEAR(Fill(), 10 * step, 1e-4f);
  pump.Frames(5);
  EXPECT_NEAR(Fill(), 10 * step, 1e-4f);

  // The first task is already over, so the resumed run is followed through canAnimate. The step
  // count goes on: 1 + 9 before the pause, 1 in this call and 19 in the frames make 30.
  bar->ResumeAnimation();
  EXPECT_TRUE(bar->canAnimate);
  EXPECT_NEAR(Fill(), 11 * step, 1e-4f);  // on from the paused fill, not from empty
  pump.Frames(19);
  EXPECT_NEAR(Fill(), 30 * step, 1e-4f);
  pump.Frame();
  EXPECT_EQ(Fill(), 1.0f);
  pump.Frame();
  EXPECT_FALSE(bar->canAnimate);
}

TEST_F(ProgressBar, AResumeBeforeThePauseTookEffectKeepsOneLoop) {
  const float step = kFrame / 0.51f;
  Task<void> fill = bar->Animate(0.51f, 1.0f);
  pump.Frames(4);
  bar->PauseAnimation();
  // Both calls fall between two frames, so the running loop carries on: 1 + 4 + 2 steps make 7. A
  // second loop would add steps of its own.
  bar->ResumeAnimation();
  pump.Frames(2);
  EXPECT_NEAR(Fill(), 7 * step, 1e-4f);
  EXPECT_FALSE(fill.IsCompleted());
}

// 0.8 over 0.51 s: 31 steps, the last one starting below 0.1.
TEST_F(ProgressBar, AnEmptyingEndsBelowEpsilonAndKeepsTheTimeLeft) {
  Task<void> empty = bar->AnimateToZero(0.51f, 0.8f);
  EXPECT_NEAR(Fill(), 0.8f - 0.8f * kFrame / 0.51f, 1e-5f);
  pump.Frames(30);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_FALSE(empty.IsCompleted());
  pump.Frame();
  EXPECT_TRUE(empty.IsSucceeded());
  EXPECT_TRUE(bar->isComplete);
  EXPECT_FALSE(bar->canAnimateToZero);
  // 31 steps take 0.5167 s, so the time left ends slightly below zero, at about -0.0067.
  EXPECT_NEAR(bar->CurrentDuration(), 0.51f - 31 * kFrame, 1e-5f);
}

TEST_F(ProgressBar, EmptyingsFromNothingOrWithALargeLastStep) {
  image->SetFillAmount(0.4f);
  Task<void> nothing = bar->AnimateToZero(2.0f, 0.0f);
  EXPECT_TRUE(nothing.IsSucceeded());
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
  EXPECT_TRUE(bar->isComplete);
  EXPECT_EQ(bar->CurrentDuration(), 2.0f);

  // Steps of 0.185: 0.5, 0.315, 0.130, then below 0; the last step started at 0.130.
  Task<void> coarse = bar->AnimateToZero(0.045f, 0.5f);
  EXPECT_FALSE(bar->isComplete);
  pump.Frames(3);
  EXPECT_TRUE(coarse.IsSucceeded());
  EXPECT_EQ(Fill(), 0.0f);
  // An empty bar and a finished task are not enough for isComplete: the last step must start below
  // 0.1.
  EXPECT_FALSE(bar->isComplete);
}

TEST_F(ProgressBar, APausedEmptyingGoesOnOverTheTimeThatWasLeft) {
  const float step = 0.8f * kFrame / 0.51f;
  Task<void> empty = bar->AnimateToZero(0.51f, 0.8f);
  pump.Frames(9);
  bar->PauseAnimationToZero();
  pump.Frame();
  EXPECT_TRUE(empty.IsSucceeded());
  EXPECT_FALSE(bar->isComplete);
  EXPECT_NEAR(Fill(), 0.8f - 10 * step, 1e-4f);
  EXPECT_NEAR(bar->CurrentRatio(), 0.8f - 9 * step, 1e-4f);
  EXPECT_NEAR(bar->CurrentDuration(), 0.51f - 10 * kFrame, 1e-5f);

  // 0.3433 s left: 20.6 frames' worth, so 21 steps.
  bar->ResumeAnimationToZero();
  EXPECT_TRUE(bar->canAnimateToZero);
  // The bound, about 0.512, is where one more step of the old size from the shown 0.539 would
  // land. A start from the stored 0.565 stays above it: 0.565 - 0.027 is about 0.537.
  EXPECT_GT(Fill(), 0.8f - 11 * step);
  pump.Frames(20);
  EXPECT_TRUE(bar->canAnimateToZero);
  pump.Frame();
  EXPECT_FALSE(bar->canAnimateToZero);
  EXPECT_TRUE(bar->isComplete);
  EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(ProgressBar, IncreaseAnimateTweensByTheAmountWithinTheBar) {
  struct Case {
    float from, by, to;
  } cases[] = {{0.9f, 0.3f, 1.0f}, {0.2f, -0.5f, 0.0f}, {0.25f, 0.5f, 0.75f}};
  for (const Case& c : cases) {
    image->SetFillAmount(c.from);
    ASSERT_NE(bar->IncreaseAnimate(0.5f, c.by), nullptr);
    // Half of the 0.5 s tween. The fill must still be strictly between its start and the clamped
    // end, so 0.9 + 0.3 may not stand at 1 yet.
    pump.Frames(15);
    float mid = Fill();
    EXPECT_TRUE(c.by > 0 ? mid > c.from && mid < c.to : mid < c.from && mid > c.to) << c.from << " " << c.by;
    pump.Frames(15);
    EXPECT_FLOAT_EQ(Fill(), c.to) << c.from << " " << c.by;
  }
  image->SetFillAmount(0.4f);
  // An amount of zero starts no tween: the caller gets null and must not use the result unchecked.
  EXPECT_EQ(bar->IncreaseAnimate(0.5f, 0.0f), nullptr);
  pump.Frames(30);
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(ProgressBar, AFillEndsWithTheObject) {
  Task<void> fill = bar->Animate(1.0f, 1.0f);
  // The fill has taken only its first step here, so its task has to end as cancelled, not as
  // succeeded.
  GameObject::Destroy(&bar->gameObject());
  pump.Frame();
  EXPECT_TRUE(fill.IsCanceled());
}

}  // namespace
