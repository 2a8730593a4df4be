/*
 * Exercises tasks, delays, cancellation, the semaphore, WhenAll and the teardown of suspended
 * coroutines. Most tests create a Pump first, which resets the global time and scheduler and then
 * steps them frame by frame, so no test waits on real time. TaskCompletionSource objects act as
 * gates that a test opens by hand, which fixes the exact moment a coroutine goes on. Later tests
 * watch weak pointers to task states and the count of live coroutines to show that abandoned waits
 * are freed.
 */
#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "engine/async/SemaphoreSlim.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Drives the scheduler like the frame loop does, on a virtual clock.
struct Pump {
  VirtualClock clock;
  Pump() {
    Time::Reset();
    Scheduler::Main().Reset();
  }
  // Suspended coroutines go first, then the scheduler's entries, so nothing is left over for the
  // next test to run.
  ~Pump() {
    DestroySuspendedCoroutines();
    Scheduler::Main().Reset();
  }
  // Time moves before any callback runs, so posted and due work both see the new frame's time, and
  // posted work runs ahead of due work.
  void Frame() {
    clock.AdvanceFrame();
    Time::BeginFrame(clock.Now());
    Scheduler::Main().RunPosted();
    Scheduler::Main().RunDue(Time::UnscaledTime());
  }
  void Seconds(double s) {
    // Counts 60 frames to a second and rounds to the nearest: 0.45 s gives 27 frames and 0.05 s
    // gives 3.
    int n = static_cast<int>(s * 60.0 + 0.5);
    for (int i = 0; i < n; ++i) Frame();
  }
};

// The trace is held by reference across the wait, so the caller's vector must outlive the
// coroutine. The gate is a by-value parameter and lives in the coroutine frame.
Task<int> StepsThenWait(std::vector<std::string>& trace, Task<int> gate) {
  trace.push_back("start");
  int v = co_await gate;
  trace.push_back("resumed");
  co_return v + 1;
}

}  // namespace

TEST(Task, StartsEagerlyAndResumesInlineOnCompletion) {
  Pump pump;
  std::vector<std::string> trace;
  TaskCompletionSource<int> gate;
  auto task = StepsThenWait(trace, gate.GetTask());
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  trace.push_back("before set");
  gate.SetResult(41);
  trace.push_back("after set");
  // "resumed" landing between the two outer marks proves that SetResult ran the rest of the
  // coroutine before it returned.
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "before set", "resumed", "after set"}));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 42);
}

// A lost race is an ordinary false for TrySetResult but a logic_error for SetResult, so callers
// that may complete twice need the Try form.
TEST(Task, SecondCompletionIgnoredByTryAndRejectedByPlainSet) {
  TaskCompletionSource<void> tcs;
  EXPECT_TRUE(tcs.TrySetResult());
  EXPECT_FALSE(tcs.TrySetResult());
  EXPECT_THROW(tcs.SetResult(), std::logic_error);
}

namespace {
Task<void> Fails(Task<void> gate) {
  co_await gate;
  throw std::runtime_error("boom in a detached task");
}
Task<void> Cancels(Task<void> gate) {
  co_await gate;
  throw OperationCanceledException();
}
}  // namespace

// Both returned tasks are dropped, so nobody can observe how they end. The single captured line
// belongs to the exception, which shows that the cancellation wrote nothing.
TEST(Task, DetachedFailureReachesTheLogButCancellationDoesNot) {
  Pump pump;
  ScopedLogCapture capture;
  TaskCompletionSource<void> a, b;
  Fails(a.GetTask());
  Cancels(b.GetTask());
  a.SetResult();
  b.SetResult();
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom in a detached task"));
  EXPECT_EQ(capture.Sink().Lines().size(), 1u);
}

// Here the same failure has an awaiter that catches it, so it counts as observed: the outer task
// succeeds and the log stays empty.
TEST(Task, AwaitedFailureIsNotReportedAsUnobserved) {
  Pump pump;
  ScopedLogCapture capture;
  TaskCompletionSource<void> gate;
  bool caught = false;
  auto outer = [&]() -> Task<void> {
    try {
      co_await Fails(gate.GetTask());
    } catch (const std::runtime_error&) {
      caught = true;
    }
  }();
  gate.SetResult();
  EXPECT_TRUE(caught);
  EXPECT_TRUE(outer.IsSucceeded());
  EXPECT_TRUE(capture.Sink().Lines().empty());
}

// 27 frames leave the delay pending, and the 3 that follow bring it to 30 frames, which is 0.5 s.
TEST(Delay, CompletesAfterItsTimeOnTheFrameLoop) {
  Pump pump;
  auto delay = Delay(0.5);
  pump.Seconds(0.45);
  EXPECT_FALSE(delay.IsCompleted());
  pump.Seconds(0.05);
  EXPECT_TRUE(delay.IsSucceeded());
}

TEST(Cancellation, EndsEveryKindOfWait) {
  Pump pump;
  CancellationTokenSource cts;
  TaskCompletionSource<int> never;
  SemaphoreSlim semaphore(0, 1);
  auto delay = Delay(10, cts.Token());
  auto frame = NextFrame(cts.Token());
  auto wait = WithCancellation(never.GetTask(), cts.Token());
  auto slot = semaphore.WaitAsync(cts.Token());
  cts.Cancel();
  // No frame is pumped after Cancel, so these waits must have ended inside that call. The other
  // wait is checked apart because it is a Task<int> and cannot share this list.
  for (auto* t : {&delay, &frame, &slot}) EXPECT_TRUE(t->IsCanceled());
  EXPECT_TRUE(wait.IsCanceled());
  // A cancelled waiter must leave the queue, or a later Release could spend a slot on it.
  EXPECT_EQ(semaphore.WaitingCount(), 0u);
  // A token that is already cancelled gives a task that is cancelled from the start.
  EXPECT_TRUE(Delay(1, cts.Token()).IsCanceled());
}

TEST(Semaphore, FreeSlotContinuesInCallAndParkedWaitersGoInOrder) {
  Pump pump;
  SemaphoreSlim semaphore(1, 1);
  std::vector<int> order;
  // The coroutine reads its captures after suspending, so this named closure has to outlive every
  // run it starts.
  auto runner = [&](int id) -> Task<void> {
    co_await semaphore.WaitAsync();
    order.push_back(id);
    co_await Delay(0.1);
    semaphore.Release();
  };
  runner(1);
  EXPECT_EQ(order, std::vector<int>{1});
  runner(2);
  runner(3);
  EXPECT_EQ(order, std::vector<int>{1});
  // One second covers the three 0.1 s holds, which run one after another because there is a single
  // slot.
  pump.Seconds(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(semaphore.CurrentCount(), 1);
  // The count is back at its maximum of 1, so one more Release is an error and not an extra slot.
  EXPECT_THROW(semaphore.Release(), std::logic_error);
}

// The failure of b does not end the combined task early. It stays pending until a finishes too,
// and then Result rethrows what b threw.
TEST(WhenAll, WaitsForAllAndReportsTheFirstFailure) {
  Pump pump;
  TaskCompletionSource<void> a, b;
  auto all = WhenAll(std::vector<Task<void>>{a.GetTask(), b.GetTask()});
  b.SetException(std::make_exception_ptr(std::runtime_error("second")));
  EXPECT_FALSE(all.IsCompleted());
  a.SetResult();
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST(Shutdown, SuspendedFramesAreDestroyedWithoutResuming) {
  Pump pump;
  bool resumed = false;
  struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
  };
  bool destroyed = false;
  TaskCompletionSource<void> gate;
  // Everything comes in as a parameter, because parameters are kept in the coroutine frame while
  // the closure itself is gone after this statement.
  [](Task<void> g, bool* r, bool* d) -> Task<void> {
    Guard guard{d};
    co_await g;
    *r = true;
  }(gate.GetTask(), &resumed, &destroyed);
  EXPECT_EQ(LiveCoroutineCount(), 1u);
  DestroySuspendedCoroutines();
  // Destroying the frame runs the destructors of its locals, so the guard fires although the body
  // never got past its wait.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(LiveCoroutineCount(), 0u);
  gate.SetResult();  // the awaiter took itself off the list
  EXPECT_FALSE(resumed);
}

// Waits whose inner task can no longer complete (its completer went) must neither keep themselves
// alive through their own waiter lists nor stop answering their token.
TEST(Lifetime, WaitsThatNeverCompleteHoldNothingOnceTheirOwnersGo) {
  Pump pump;
  // Weak pointers let the test watch the states without keeping them alive itself.
  std::weak_ptr<detail::TaskStateBase> inner, outer;
  {
    TaskCompletionSource<int> never;
    CancellationTokenSource neverCancelled;
    auto wait = WithCancellation(never.GetTask(), neverCancelled.Token());
    inner = never.GetTask().State();
    outer = wait.State();
  }
  EXPECT_TRUE(inner.expired()) << "WithCancellation";
  EXPECT_TRUE(outer.expired()) << "WithCancellation";

  std::weak_ptr<detail::TaskStateBase> pendingVoid, allVoid, pendingInt, allInt;
  {
    TaskCompletionSource<void> done, never;
    auto all = WhenAll(std::vector<Task<void>>{done.GetTask(), never.GetTask()});
    // One of the two tasks completes, so the combined wait is abandoned half done, with the other
    // still pending.
    done.SetResult();
    pendingVoid = never.GetTask().State();
    allVoid = all.State();
    TaskCompletionSource<int> doneInt, neverInt;
    auto allOfInt = WhenAll(std::vector<Task<int>>{doneInt.GetTask(), neverInt.GetTask()});
    doneInt.SetResult(1);
    pendingInt = neverInt.GetTask().State();
    allInt = allOfInt.State();
  }
  EXPECT_TRUE(pendingVoid.expired() && allVoid.expired()) << "WhenAll of void";
  EXPECT_TRUE(pendingInt.expired() && allInt.expired()) << "WhenAll of values";
}

TEST(Lifetime, AWaitWhoseInnerTaskWentStillEndsWithItsToken) {
  Pump pump;
  CancellationTokenSource cts;
  bool canceled = false;
  auto waiter = [](Task<int> wait, bool& canceled) -> Task<void> {
    try {
      co_await wait;
    } catch (const OperationCanceledException&) {
      canceled = true;
    }
  };
  {
    TaskCompletionSource<int> never;
    // The wait now lives in the suspended coroutine's frame, while its completion source goes away
    // at the end of this block.
    waiter(WithCancellation(never.GetTask(), cts.Token()), canceled);
  }
  cts.Cancel();
  EXPECT_TRUE(canceled);
  EXPECT_EQ(LiveCoroutineCount(), 0u);
}

// Completion runs c, a, b around a task that was finished from the start, yet the values come out
// by position in the list.
TEST(WhenAll, ValuesComeInListOrderWhateverOrderTheyComplete) {
  Pump pump;
  TaskCompletionSource<int> a, b, c;
  auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), FromResult(3), c.GetTask()});
  c.SetResult(4);
  a.SetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult(2);
  ASSERT_TRUE(all.IsSucceeded());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3, 4}));
}
