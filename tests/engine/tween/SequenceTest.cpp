/*
 * Checks where the parts of a sequence land on its timeline by running it in 1/60 s frames and
 * comparing recorded times and values with the plan. The Placement fixture makes named parts that
 * write the clock into maps when they start and end, while the other tests animate plain floats
 * and read them directly. Sequences are fully built between frames, and from then on only the pump
 * moves them. Loops, yoyo, nesting and the order of completion callbacks are covered after plain
 * placement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

// Records when each part of a sequence starts (its start value is read then) and ends.
struct Placement : TweenTest {
  double t0 = 0.0;
  std::map<std::string, double> starts, ends;
  std::map<std::string, float> values;

  // Runs after the base constructor has pumped its first frame, so recorded times start at zero
  // when the test body does.
  void SetUp() override { t0 = pump.Now(); }
  double Now() const { return pump.Now() - t0; }

  // The name is captured by value because the callbacks run long after this call returns; the maps
  // are reached through this, so the fixture has to outlive the part.
  TweenerPtr Part(const std::string& name, float duration) {
    auto t = Tweener::Create([this, name] { starts[name] = Now(); },
                             [this, name](float f) {
                               values[name] = f;
                               // The exact comparison relies on the last step passing exactly 1.
                               // Only the first such call is recorded, so a repeated one cannot
                               // move the end time.
                               if (f == 1.0f && !ends.count(name)) ends[name] = Now();
                             },
                             duration);
    return t;
  }
};

}  // namespace

TEST_F(Placement, AppendJoinInsertIntervalAndCallbacksLandWhereTheTimelineSays) {
  auto seq = Sequence::Create();
  // Append goes to the current end, Join shares the start of the part added just before it, and
  // Insert takes an absolute time. Parts inserted inside the timeline leave the end at 0.5 + 0.25
  // + 0.25 = 1.0, where the appended callback falls.
  seq->Append(Part("a", 0.5f))                // 0 .. 0.5
      .Join(Part("b", 0.25f))                 // with a: 0 .. 0.25
      .AppendInterval(0.25)                   // 0.5 .. 0.75 empty
      .Append(Part("c", 0.25f))               // 0.75 .. 1.0
      .Insert(0.1, Part("d", 0.1f))           // 0.1 .. 0.2
      .Join(Part("e", 0.2f))                  // with d: 0.1 .. 0.3
      .AppendCallback([this] { starts["callback"] = Now(); })  // at 1.0
      .InsertCallback(0.6, [this] { starts["early"] = Now(); });
  auto delayed = Part("f", 0.1f);
  delayed->SetDelay(0.5f);
  seq->Insert(0.25, delayed);  // its delay moves it: 0.75 .. 0.85
  EXPECT_DOUBLE_EQ(seq->Duration(), 1.0);
  pump.Seconds(1.1);

  const double frame = 1.0 / 60.0;
  // A part starts in the first frame at or after its place, so within one frame of it.
  std::map<std::string, std::pair<double, double>> expected = {
      {"a", {0.0, 0.5}},  {"b", {0.0, 0.25}}, {"c", {0.75, 1.0}},       {"d", {0.1, 0.2}},
      {"e", {0.1, 0.3}},  {"f", {0.75, 0.85}}, {"callback", {1.0, -1}}, {"early", {0.6, -1}},
  };
  for (auto& [name, span] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(starts.count(name));
    // The two frame terms cancel, so the lower bound is the planned place less a small tolerance.
    // For c the allowed start is about 0.75 to 0.767.
    EXPECT_GE(starts[name], span.first + frame - 1e-4 - frame);
    EXPECT_LT(starts[name], span.first + frame + 1e-4);
    // An end of -1 marks a callback, which has a start only.
    if (span.second >= 0) {
      ASSERT_TRUE(ends.count(name));
      EXPECT_GE(ends[name], span.second - 1e-4);
      EXPECT_LT(ends[name], span.second + frame + 1e-4);
    }
  }
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(Placement, APartNotReachedYetLeavesItsTargetAlone) {
  float shared = 5.0f;
  auto seq = Sequence::Create();
  seq->AppendInterval(0.5)
      .Append(TweenFloat([&] { return shared; }, [&](float v) { shared = v; }, 1.0f, 0.5f));
  pump.Seconds(0.25);
  EXPECT_EQ(shared, 5.0f);
  shared = 2.0f;  // the part reads its start when it is reached
  // One frame into the 0.5 s part, the default ease has covered about 6.6% of the way from 2 to 1,
  // giving about 1.93. A start value read early would still be near 5.
  pump.Seconds(0.25 + 1.0 / 60.0);
  EXPECT_LT(shared, 2.0f);
  EXPECT_GT(shared, 1.9f);
}

TEST_F(Placement, LoopingSequenceRestartsItsPartsFromTheirStartValues) {
  float v = 0.0f;
  int callbacks = 0;
  auto seq = Sequence::Create();
  seq->Append(TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)->SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; });
  seq->SetLoops(3, LoopType::Restart);
  // The first 0.25 s cycle is over and the second is 0.1 s in, so the value is 0.1 / 0.25 = 0.4
  // and the callback has run once.
  pump.Seconds(0.35);
  EXPECT_NEAR(v, 0.4f, 1e-3);
  EXPECT_EQ(callbacks, 1);
  // At 0.75 s all three cycles are done; a Restart loop ends on the end value.
  pump.Seconds(0.4);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(callbacks, 3);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(Placement, YoyoSequencePlaysBackwardsToTheStart) {
  float v = 0.0f;
  auto seq = Sequence::Create();
  seq->Append(TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)->SetEase(Ease::Linear))
      .AppendInterval(0.25);
  seq->SetLoops(2, LoopType::Yoyo);
  pump.Seconds(0.5);
  EXPECT_EQ(v, 1.0f);
  pump.Seconds(0.35);  // back through the interval, then 0.1 s into the tween: at 0.15 of 0.25
  EXPECT_NEAR(v, 0.6f, 1e-3);
  pump.Seconds(0.15);
  EXPECT_EQ(v, 0.0f);
}

TEST_F(Placement, NestedSequencesKeepTheirOwnTimeline) {
  float a = 0.0f, b = 0.0f;
  auto inner = Sequence::Create();
  // Placed after the 0.25 s tween, the inner sequence waits from 0.25 to 0.5 and moves b from 0.5
  // to 0.75.
  inner->AppendInterval(0.25).Append(TweenFloat([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.25f));
  auto outer = Sequence::Create();
  outer->Append(TweenFloat([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.25f)).Append(inner);
  EXPECT_DOUBLE_EQ(outer->Duration(), 0.75);
  pump.Seconds(0.45);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  pump.Seconds(0.3);
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(outer->IsActive());
}

TEST_F(Placement, NestedCompletionCallbacksFireInTimelineOrder) {
  std::vector<std::string> trace;
  float x = 0.0f;
  auto seq = Sequence::Create();
  auto first = TweenFloat([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
  first->OnComplete([&] { trace.push_back("first"); });
  // Both tweens drive x. This one reads its start when it is reached, so it runs from 1 back to 0.
  auto second = TweenFloat([&] { return x; }, [&](float v) { x = v; }, 0.0f, 0.1f);
  second->OnComplete([&] { trace.push_back("second"); });
  seq->Append(first).Append(second).OnComplete([&] { trace.push_back("sequence"); });
  pump.Seconds(1.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "sequence"}));
  EXPECT_EQ(x, 0.0f);
}
