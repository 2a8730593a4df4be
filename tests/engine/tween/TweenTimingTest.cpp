/*
 * Checks the values tweens and sequences reach, and the frame they reach them in, on a clock that
 * moves exactly 1/60 s per frame. Expected frame counts follow from the durations: 0.1 s is 6
 * frames, and 0.375 s is 22.5, so it is reached in the 23rd. Tweens are made between frames,
 * except in two tests that create one inside a frame or a completion callback to fix when its time
 * starts to count. The last test feeds DeltaSmoother by hand, without a pump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DeltaSmoother.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {
struct Frames : TweenTest {};
}  // namespace

TEST_F(Frames, EveryEaseLandsExactlyOnTheEndInTheFrameThatPassesTheDuration) {
  for (Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Neither 0.1 nor 0.7 has an exact binary form, so start plus difference could miss the end by
    // a rounding error. The equality check below demands the end value itself.
    float value = 0.1f;
    int completedAt = -1;
    float maxSeen = value;
    auto t = TweenFloat([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.1f);  // 6 frames
    t->SetEase(ease);
    t->OnComplete([&] { completedAt = static_cast<int>(Time::FrameCount()); });
    int64_t start = Time::FrameCount();
    for (int i = 1; i <= 5; ++i) {
      pump.Frame();
      maxSeen = std::max(maxSeen, value);
      EXPECT_NE(value, 0.7f) << "frame " << i;
    }
    EXPECT_TRUE(t->IsActive());
    pump.Frame();
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completedAt, start + 6);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    // OutBack overshoots the end before settling on it; the other eases must stay below it until
    // the last frame.
    if (ease == Ease::OutBack) EXPECT_GT(maxSeen, 0.7f);
    else EXPECT_LT(maxSeen, 0.7f);
  }
}

TEST_F(Frames, DefaultEaseIsAnEaseOutAheadOfLinear) {
  float eased = 0.0f, linear = 0.0f;
  TweenFloat([&] { return eased; }, [&](float v) { eased = v; }, 1.0f, 1.0f);
  TweenFloat([&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  pump.Seconds(0.5);
  EXPECT_NEAR(linear, 0.5f, 1e-4);
  EXPECT_NEAR(eased, 0.75f, 1e-4);  // 1 - (1 - t)^2
}

TEST_F(Frames, ShowSequenceHitsItsMarksOnTheVirtualClock) {
  // The screen show: pop to 1.1 in 0.125 s with a 0.25 s fade joined to it, then settle to 1.
  auto* view = GameObject::Create("View");
  RectTransform& rt = view->Transform();
  rt.localScale = {0.0f, 0.0f};
  float alpha = 0.0f;
  bool interactable = false;
  auto show = Sequence::Create();
  // The joined fade moves the end of the timeline to 0.25 s, so the settling step starts there and
  // not at 0.125 s. The scale rests at 1.1 in between, and the total is 0.25 + 0.125 = 0.375 s.
  show->Append(ScaleTo(rt, 1.1f, 0.125f))
      .Join(TweenFloat(*view, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.25f))
      .Append(ScaleTo(rt, 1.0f, 0.125f));
  show->OnComplete([&] { interactable = true; });
  Task<void> done = show->AsTask();
  EXPECT_DOUBLE_EQ(show->Duration(), 0.375);

  // The marks at 0.125, 0.25 and 0.375 s are 7.5, 15 and 22.5 frames, so they are seen in frames
  // 8, 15 and 23.
  for (int frame = 1; frame <= 23; ++frame) {
    pump.Frame();
    SCOPED_TRACE(frame);
    float s = rt.localScale.x;
    if (frame < 8) EXPECT_LT(s, 1.1f);                        // before 0.125 s
    else if (frame <= 15) EXPECT_EQ(s, 1.1f);                 // 0.125 .. 0.25 s: resting enlarged
    else if (frame < 23) EXPECT_TRUE(s > 1.0f && s < 1.1f);   // 0.25 .. 0.375 s: settling
    else EXPECT_EQ(s, 1.0f);                                  // 0.375 s reached
    if (frame < 15) EXPECT_LT(alpha, 1.0f);
    else EXPECT_EQ(alpha, 1.0f);                              // full opacity at 0.25 s
    EXPECT_EQ(interactable, frame == 23);
    EXPECT_EQ(done.IsCompleted(), frame == 23);
  }
  EXPECT_TRUE(done.IsSucceeded());
}

TEST_F(Frames, HideSequenceStartsFromTheCurrentValues) {
  auto* view = GameObject::Create("View");
  RectTransform& rt = view->Transform();
  rt.localScale = {0.9f, 0.9f};
  float alpha = 0.8f;
  auto hide = Sequence::Create();
  hide->Append(ScaleTo(rt, 1.1f, 0.125f))
      .Join(TweenFloat([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f))
      .Append(ScaleTo(rt, 0.0f, 0.125f));
  // One frame of the fade takes alpha from 0.8 to about 0.70. Starting from a full 1.0 would leave
  // it near 0.87 and fail the check.
  pump.Frame();
  EXPECT_GT(rt.localScale.x, 0.9f);
  EXPECT_LT(alpha, 0.8f);
  EXPECT_GT(alpha, 0.6f);
  pump.Frames(14);  // 0.25 s
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(rt.localScale.x, 1.1f);
  pump.Frames(8);
  EXPECT_EQ(rt.localScale.x, 0.0f);
  EXPECT_FALSE(hide->IsActive());
}

TEST_F(Frames, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
  float scaled = 0.0f, unscaled = 0.0f;
  TweenFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
  TweenFloat([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
      ->SetEase(Ease::Linear)
      .SetUpdate(true);
  pump.Seconds(0.25);
  EXPECT_NEAR(scaled, 0.5f, 1e-4);
  // The unscaled tween finishes during the pause, while the scaled one keeps its place and needs
  // another 0.25 s afterwards. The fixture's destructor also resets the scale, so a failing test
  // does not leave time stopped for the next.
  Time::SetTimeScale(0.0f);
  pump.Seconds(0.25);
  EXPECT_NEAR(scaled, 0.5f, 1e-4);
  EXPECT_EQ(unscaled, 1.0f);
  Time::SetTimeScale(1.0f);
  pump.Seconds(0.25);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(Frames, DelayedTweenReadsItsStartValueWhenItStarts) {
  float value = 0.0f;
  auto t = TweenFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  pump.Seconds(0.25);
  value = 0.5f;  // changed by someone else while the tween waits
  pump.Seconds(0.25);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  // Halfway from 0.5 to 1 is 0.75. A start value read at creation would give 0.5 here.
  pump.Seconds(0.25);
  EXPECT_NEAR(value, 0.75f, 1e-4);
  pump.Seconds(0.25);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(Frames, LoopsRestartAndYoyo) {
  float restart = 0.0f, yoyo = 0.0f;
  TweenFloat([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 0.5f)
      ->SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Restart);
  auto y = TweenFloat([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 0.5f);
  y->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // The duration counts both loops: 2 * 0.5 s.
  EXPECT_DOUBLE_EQ(y->Duration(), 1.0);
  // Halfway through the second cycle both read 0.5, one rising and one falling; only the end tells
  // them apart, at 1 and 0.
  pump.Seconds(0.75);
  EXPECT_NEAR(restart, 0.5f, 1e-4);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4);
  pump.Seconds(0.25);
  EXPECT_EQ(restart, 1.0f);
  EXPECT_EQ(yoyo, 0.0f);
  EXPECT_FALSE(y->IsActive());
}

TEST_F(Frames, EndlessLoopsRunUntilKilled) {
  float value = 0.0f;
  auto t = TweenFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
  t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // After an even number of cycles the yoyo is moving forward again, so 0.1 s of a 0.25 s cycle
  // gives 0.4.
  pump.Seconds(10.1);  // 40 cycles and 0.1 s
  EXPECT_TRUE(t->IsActive());
  EXPECT_NEAR(value, 0.4f, 1e-3);
  t->Kill();
  pump.Frame();
  EXPECT_NEAR(value, 0.4f, 1e-3);
}

TEST_F(Frames, TweenCreatedDuringAFrameGetsNoTimeFromThatFrame) {
  // Created in the frame's delay phase, before the tween phase: its 0.1 s count from that frame.
  float value = 0.0f;
  TweenerPtr t;
  Scheduler::Main().AddNextFrame([&] {
    t = TweenFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
  });
  // The tween is made during this frame, yet its value stays at 0. It then needs its full six
  // frames, so it is still active after five.
  pump.Frame();
  ASSERT_TRUE(t);
  EXPECT_EQ(value, 0.0f);
  pump.Frames(5);
  EXPECT_TRUE(t->IsActive());
  pump.Frame();
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(value, 1.0f);
}

TEST_F(Frames, TweenCreatedByACompletionStartsOnTheNextFrame) {
  float a = 0.0f, b = 0.0f;
  int64_t bDoneAt = -1;
  // The second tween is made in frame 6, takes its first step in frame 7 and ends in frame 12.
  // Counting the frame that made it would finish it one frame early.
  TweenFloat([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f)->OnComplete([&] {
    TweenFloat([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f)->OnComplete([&] {
      bDoneAt = Time::FrameCount();
    });
  });
  int64_t start = Time::FrameCount();
  pump.Frames(12);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(bDoneAt, start + 12);
}

TEST(DeltaSmoother, SteadyStepsPassUnchangedAndAHitchIsSpreadWithoutLosingTime) {
  DeltaSmoother s;
  const float frame = 1.0f / 60.0f;
  EXPECT_EQ(s.Smooth(0.0f), 0.0f);
  // Ten equal steps give the smoother a steady rhythm before the hitch, and each must come back
  // bit for bit.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Smooth(frame), frame);
  double total = 0.0;
  // The hitch is worth 12 frames, but at most about two may come out at once. The rest has to be
  // paid out over the next 30 steps, so the sum reaches 0.2 + 0.5 = 0.7 s.
  float first = s.Smooth(0.2f);
  EXPECT_LE(first, 2.0f * frame + 1e-6f);
  total += first;
  for (int i = 0; i < 30; ++i) total += s.Smooth(frame);
  EXPECT_NEAR(total, 0.2 + 30 * frame, 1e-5);
}
