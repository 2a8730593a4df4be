/*
 * Checks how tweens end and who is told: kills with and without completion, natural completion,
 * tokens, destroyed targets, throwing setters and callbacks, nesting errors, pooling and the
 * manager's settings. The Lifetime fixture animates one shared float, and AwaitThenMark waits on a
 * tween in a coroutine that writes to the same trace as the callbacks, so a test can compare the
 * whole order at once. The last test makes its own pump, because it looks at what is left after
 * the pump is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

struct Lifetime : TweenTest {
  float value = 0.0f;
  // Linear easing makes the value proportional to time, so expected values can be worked out by
  // hand. Every tween made here drives the same float.
  TweenerPtr Linear(float to, float duration) {
    auto t = TweenFloat([this] { return value; }, [this](float v) { value = v; }, to, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

// The tween is taken by value, so the coroutine keeps its own handle; trace is a reference and
// must outlive the wait. Callers discard the task and rely on the body reaching its await during
// the call.
Task<void> AwaitThenMark(TweenPtr tween, std::vector<std::string>& trace, CancellationToken token = {}) {
  try {
    co_await tween->AsTask(token);
    trace.push_back("resumed");
  } catch (const OperationCanceledException&) {
    trace.push_back("cancelled");
  }
}

}  // namespace

TEST_F(Lifetime, KillStopsWhereItIsWithoutCompletingAndLaterFramesChangeNothing) {
  std::vector<std::string> trace;
  auto t = Linear(1.0f, 1.0f);
  t->OnComplete([&] { trace.push_back("complete"); }).OnKill([&] { trace.push_back("kill"); });
  AwaitThenMark(t, trace);
  pump.Seconds(0.5);
  // No frame runs before the check, so OnKill and then the awaiter must both run inside Kill. A
  // plain kill resumes the awaiter normally and does not throw.
  t->Kill();
  EXPECT_EQ(trace, (std::vector<std::string>{"kill", "resumed"}));
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(t->IsComplete());
  float stopped = value;
  pump.Seconds(1.0);
  EXPECT_EQ(value, stopped);
  EXPECT_NEAR(stopped, 0.5f, 1e-4);
  // Every call on a dead handle is harmless.
  t->Kill(true);
  t->Play();
  t->SetDelay(1.0f).OnComplete([&] { trace.push_back("late"); });
  pump.Frame();
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Lifetime, KillWithCompleteJumpsToTheEndAndFiresCompletionThenKill) {
  std::vector<std::string> trace;
  auto seq = Sequence::Create();
  seq->Append(Linear(2.0f, 1.0f)).AppendCallback([&] { trace.push_back("callback"); });
  seq->OnComplete([&] { trace.push_back("complete"); }).OnKill([&] { trace.push_back("kill"); });
  pump.Frame();
  // Only one frame of the 1 s timeline has played. Completing runs the rest at once, including the
  // callback at its end, and lands exactly on 2.
  seq->Kill(true);
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{"callback", "complete", "kill"}));
}

TEST_F(Lifetime, CompletionResumesAnAwaiterAfterOnCompleteInTheSameFrame) {
  std::vector<std::string> trace;
  auto t = Linear(1.0f, 0.1f);
  t->OnComplete([&] { trace.push_back("complete"); });
  AwaitThenMark(t, trace);
  // A 0.1 s tween takes six frames, so nothing may be reported after five.
  pump.Frames(5);
  EXPECT_TRUE(trace.empty());
  pump.Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "resumed"}));
  // Asking after the tween died gives a task that has already completed.
  EXPECT_TRUE(t->AsTask().IsSucceeded());
}

TEST_F(Lifetime, AwaitWithATokenStopsWaitingWhenTheTokenFiresAndLeavesTheTweenPlaying) {
  std::vector<std::string> trace;
  CancellationTokenSource cts;
  auto t = Linear(1.0f, 0.5f);
  AwaitThenMark(t, trace, cts.Token());
  pump.Frame();
  // The awaiter is resumed inside Cancel, without waiting for a frame. Only the wait ends; the
  // tween goes on to its end value.
  cts.Cancel();
  EXPECT_EQ(trace, std::vector<std::string>{"cancelled"});
  EXPECT_TRUE(t->IsActive());
  pump.Seconds(0.5);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(Lifetime, DestroyedTargetKillsItsTweensWhichNeverTouchItAgain) {
  // A view destroyed in the middle of its show: the setters must not run on the freed transform
  // (AddressSanitizer checks), the completion must not fire, and the awaiter unwinds by cancellation.
  std::vector<std::string> trace;
  auto* view = GameObject::Create("View");
  RectTransform& rt = view->Transform();
  rt.localScale = {0.0f, 0.0f};
  auto show = Sequence::Create();
  show->Append(ScaleTo(rt, 1.1f, 0.125f)).Append(ScaleTo(rt, 1.0f, 0.125f));
  show->OnComplete([&] { trace.push_back("complete"); });
  show->OnKill([&] { trace.push_back("kill"); });
  // A tween outside any sequence must be stopped by the loss of its target just as the sequence
  // is.
  auto lone = ScaleTo(rt, 2.0f, 1.0f);
  AwaitThenMark(show, trace);
  // Three frames are 0.05 s, so the view goes away in the middle of the first scale step.
  pump.Frames(3);
  GameObject::Destroy(view);
  pump.Frame();  // freed at the end of this frame
  EXPECT_EQ(trace, (std::vector<std::string>{"kill", "cancelled"}));
  EXPECT_FALSE(show->IsActive());
  EXPECT_FALSE(lone->IsActive());
  pump.Seconds(1.0);
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(TweenManager::Main().PlayingCount(), 0u);
}

TEST_F(Lifetime, ExplicitLinkKillsATweenOfAPlainValue) {
  CancellationTokenSource lifetime;
  auto t = Linear(1.0f, 1.0f);
  // The tween drives a plain float with no scene object behind it, so the token supplies the
  // lifetime. When it fires, the tween's task counts as cancelled, not succeeded.
  t->SetLink(lifetime.Token());
  pump.Seconds(0.5);
  lifetime.Cancel();
  float stopped = value;
  pump.Seconds(1.0);
  EXPECT_EQ(value, stopped);
  EXPECT_TRUE(t->AsTask().IsCanceled());
}

TEST_F(Lifetime, FailingTargetKillsOnlyItsTweenAndIsReported) {
  ScopedLogCapture capture;
  Log::ScopedStderr quiet(false);
  int calls = 0;
  auto bad = TweenFloat([] { return 0.0f; },
                        [&](float) {
                          ++calls;
                          throw std::runtime_error("target gone");
                        },
                        1.0f, 1.0f);
  auto good = Linear(1.0f, 0.5f);
  pump.Seconds(0.5);
  // The setter throws on its first call and must not be called again, while the other tween
  // reaches its end undisturbed.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bad->IsActive());
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "target gone"));
}

TEST_F(Lifetime, FailingTargetIsSilentWithoutSafeModeMessagesAndACallbackFailureIsAlwaysLogged) {
  // Turning the messages off silences failures of the setter only; an exception from OnComplete is
  // still logged.
  TweenManager::Init(true, true, 240, 30).SetSafeModeMessages(false);
  ScopedLogCapture capture;
  Log::ScopedStderr quiet(false);
  TweenFloat([] { return 0.0f; }, [](float) { throw std::runtime_error("target gone"); }, 1.0f, 1.0f);
  Linear(1.0f, 0.1f)->OnComplete([] { throw std::runtime_error("callback fault"); });
  pump.Seconds(0.5);
  EXPECT_FALSE(capture.Contains(LogLevel::Warning, "target gone"));
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "callback fault"));
}

TEST_F(Lifetime, NestingRulesAreEnforcedWithClearErrors) {
  auto started = Linear(1.0f, 1.0f);
  // One frame is enough to make the tween a started one, which a sequence refuses to take.
  pump.Frame();
  auto seq = Sequence::Create();
  EXPECT_THROW(seq->Append(started), std::logic_error);
  EXPECT_THROW(seq->Append(nullptr), std::invalid_argument);
  auto endless = Linear(1.0f, 1.0f);
  // A negative loop count never ends, so nothing could be placed after such a part.
  endless->SetLoops(-1);
  EXPECT_THROW(seq->Append(endless), std::logic_error);
  auto fresh = Linear(1.0f, 1.0f);
  seq->Append(fresh);
  auto other = Sequence::Create();
  // A tween belongs to at most one sequence, and a sequence cannot contain itself.
  EXPECT_THROW(other->Append(fresh), std::logic_error);
  EXPECT_THROW(seq->Append(seq), std::logic_error);
  // After its first frame the sequence has started, and its timeline is closed to additions.
  pump.Frame();
  EXPECT_THROW(seq->AppendInterval(1.0), std::logic_error);
  // A nested tween is driven by its sequence only.
  fresh->Kill();
  EXPECT_TRUE(fresh->IsActive());
}

TEST_F(Lifetime, RecyclingReusesOnlyTweensNobodyHolds) {
  TweenManager::Init(true, true, 240, 30);
  auto held = Linear(1.0f, 0.1f);
  // Its handle is dropped at once, so of the two finished tweens only this one can go to the pool;
  // the other is still held by a local.
  Linear(1.0f, 0.1f);
  pump.Frames(6);
  EXPECT_EQ(TweenManager::Main().PooledCount(), 1u);
  // Takes the pooled tween, which empties the pool. The held handle must keep referring to its own
  // finished tween.
  auto reused = Linear(3.0f, 0.1f);
  EXPECT_EQ(TweenManager::Main().PooledCount(), 0u);
  EXPECT_NE(reused.get(), held.get());
  EXPECT_FALSE(held->IsActive());
  EXPECT_TRUE(reused->IsActive());
  pump.Frames(6);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(Lifetime, InitIsOneTimeUntilTheNextReset) {
  TweenManager::Init(true, false, 240, 30);
  // Differs from the first call in every argument, so the settings below show that the second call
  // is ignored.
  TweenManager::Init(false, true, 10, 10);
  EXPECT_TRUE(TweenManager::Main().Settings().recycle);
  EXPECT_FALSE(TweenManager::Main().Settings().safeMode);
  EXPECT_EQ(TweenManager::Main().Settings().tweenCapacity, 240);
}

TEST(TweenReset, APumpsEndDropsEveryTweenSilentlyAndRestoresTheDefaults) {
  bool killed = false;
  {
    FramePump pump;
    TweenManager::Attach(pump.Loop());
    TweenManager::Init(true, true, 240, 30);
    // Declared after the pump and therefore destroyed before it, so nothing may call the setter
    // while the pump goes away.
    float v = 0.0f;
    TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)->OnKill([&] { killed = true; });
    pump.Frame();
  }
  EXPECT_FALSE(killed);
  EXPECT_EQ(TweenManager::Main().PlayingCount(), 0u);
  EXPECT_FALSE(TweenManager::Main().IsInitialized());
  EXPECT_FALSE(TweenManager::Main().Settings().recycle);
}
