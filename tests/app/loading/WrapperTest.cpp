/*
 * Tests two loaders that wrap another IFileLoader: one pauses before each attempt and retries
 * after failures, the other raises events around a load. Both get a scripted inner loader whose
 * Record is shared with the test, which queues statuses, holds loads open and reads attempt times
 * through it. Pauses run on the time the FramePump advances, so a test can stop just before or
 * after an attempt. The last test stacks the event wrapper over the retrying one.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/loading/FileLoaderRestartOnError.h"
#include "app/loading/FileLoaderWithEvents.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Time.h"
#include "engine/runtime/FramePump.h"

using app::FileLoaderRestartOnError;
using app::FileLoaderWithEvents;
using app::IFileLoader;
using app::LoadStatus;

namespace {

// An inner loader that answers with scripted statuses, at once or when the test completes the
// pending load, and records when it was asked.
struct ScriptedLoader final : IFileLoader {
  // Kept apart from the loader because the wrapper takes ownership of the loader, while the test
  // must still steer and read it, even after the wrapper is destroyed.
  struct Record {
    // Each attempt that is not held takes one status from the front; once the queue is empty,
    // attempts succeed.
    std::deque<LoadStatus> statuses;
    std::vector<double> attemptTimes;
    std::vector<engine::CancellationToken> tokens;
    bool hold = false;  // leave the load pending in `pending`
    // Replaced by every held attempt, so a test must complete it after the Load it is meant to
    // answer.
    engine::TaskCompletionSource<LoadStatus> pending;
    // Set by the test alone; Load does not touch it, not even for a held attempt.
    bool loading = false;
    bool overwrite = true;
  };
  std::shared_ptr<Record> record = std::make_shared<Record>();
  engine::Event<float> progress;

  engine::Event<float>& OnProgressUpdate() override { return progress; }
  bool IsLoading() const override { return record->loading; }
  bool IsLoaded() const override { return false; }
  engine::Task<LoadStatus> Load(engine::CancellationToken token) override {
    record->attemptTimes.push_back(engine::Time::UnscaledTime());
    record->tokens.push_back(token);
    if (record->hold) {
      record->pending = {};
      return record->pending.GetTask();
    }
    LoadStatus status = record->statuses.empty() ? LoadStatus::Success : record->statuses.front();
    if (!record->statuses.empty()) record->statuses.pop_front();
    return engine::FromResult(status);
  }
  bool IsOverwriteFile() const override { return record->overwrite; }
  void SetIsOverwriteFile(bool value) override { record->overwrite = value; }
  std::string PathToFile() const override { return "/data/FillData/key"; }
};

std::pair<std::unique_ptr<ScriptedLoader>, std::shared_ptr<ScriptedLoader::Record>> MakeInner(
    std::deque<LoadStatus> statuses = {}) {
  auto inner = std::make_unique<ScriptedLoader>();
  inner->record->statuses = std::move(statuses);
  // Taken before the move, since inner is null afterwards and its record could no longer be
  // reached through it.
  auto record = inner->record;
  return {std::move(inner), record};
}

}  // namespace

TEST(FileLoaderRestartOnError, PausesOneTwoFourSecondsBeforeAttemptsAndCountsAsLoadingMeanwhile) {
  engine::FramePump pump;
  // DiskIsFull is retried just like ConnectionError; neither status ends the load.
  auto [inner, record] = MakeInner({LoadStatus::ConnectionError, LoadStatus::DiskIsFull, LoadStatus::Success});
  FileLoaderRestartOnError loader(std::move(inner));
  auto task = loader.Load({});
  EXPECT_TRUE(loader.IsLoading());  // the first attempt waits too
  // A second call during a load is answered at once and adds no attempt, as the count of three
  // below confirms.
  EXPECT_EQ(loader.Load({}).Result(), LoadStatus::InProgress);
  // The pauses add up to 1 + 2 + 4 = 7 s, so at 6.9 s the third attempt is still waiting.
  pump.Seconds(6.9);
  EXPECT_TRUE(loader.IsLoading());
  EXPECT_FALSE(task.IsCompleted());
  pump.Seconds(0.1);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), LoadStatus::Success);
  EXPECT_FALSE(loader.IsLoading());
  ASSERT_EQ(record->attemptTimes.size(), 3u);
  // The expected values are absolute times: the new pump starts the clock at zero.
  EXPECT_NEAR(record->attemptTimes[0], 1.0, 1e-9);
  EXPECT_NEAR(record->attemptTimes[1], 3.0, 1e-9);
  EXPECT_NEAR(record->attemptTimes[2], 7.0, 1e-9);
}

TEST(FileLoaderRestartOnError, PauseIsCappedAndNeverLoweredForLaterLoads) {
  engine::FramePump pump;
  std::deque<LoadStatus> failures(4, LoadStatus::UnknownError);
  // Cancel ends the load without another attempt, unlike the four failures before it.
  failures.push_back(LoadStatus::Cancel);
  auto [inner, record] = MakeInner(failures);
  FileLoaderRestartOnError loader(std::move(inner), 5);
  auto task = loader.Load({});
  pump.Seconds(17);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), LoadStatus::Cancel);
  // With a cap of 5 the pauses are 1, 2, 4, 5 and 5 s, since doubling 4 would give 8. Their
  // running sums are the attempt times.
  std::vector<double> expected{1, 3, 7, 12, 17};
  ASSERT_EQ(record->attemptTimes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(record->attemptTimes[i], expected[i], 1e-9) << i;

  record->statuses = {LoadStatus::Success};
  double start = engine::Time::UnscaledTime();
  auto again = loader.Load({});
  // The pause belongs to the loader, not to one load: this load waits the 5 s reached earlier
  // instead of starting again at 1.
  pump.Seconds(5);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_NEAR(record->attemptTimes.back() - start, 5.0, 1e-9);
}

TEST(FileLoaderRestartOnError, CancelDuringAPauseFailsWithTheCancellationAndDuringAnAttemptReturnsCancel) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner({LoadStatus::NoAccess});
  FileLoaderRestartOnError loader(std::move(inner));
  engine::CancellationTokenSource duringPause;
  auto task = loader.Load(duringPause.Token());
  pump.Seconds(1.5);  // first attempt failed, second pause running
  duringPause.Cancel();
  // Cancelling ends the pause within the Cancel call; no further frame is needed.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(loader.IsLoading());

  record->hold = true;
  engine::CancellationTokenSource duringAttempt;
  auto second = loader.Load(duringAttempt.Token());
  // The interrupted 2 s pause did not raise the next one to 4 s, so this load waits 2 s again.
  pump.Seconds(2);  // the pause reached before: 2 s
  ASSERT_EQ(record->attemptTimes.size(), 2u);
  EXPECT_TRUE(record->tokens.back().CanBeCanceled());
  duringAttempt.Cancel();
  record->pending.SetResult(LoadStatus::Cancel);  // what a cancelled inner load answers
  ASSERT_TRUE(second.IsCompleted());
  // The inner loader answered with a status, so the task succeeds with Cancel as its value,
  // whereas a cancelled pause leaves the task itself cancelled.
  EXPECT_EQ(second.Result(), LoadStatus::Cancel);
}

TEST(FileLoaderRestartOnError, DestroyedDuringAPauseItsLoadEndsCancelled) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner({LoadStatus::UnknownError});
  auto loader = std::make_unique<FileLoaderRestartOnError>(std::move(inner));
  auto task = loader->Load({});
  pump.Seconds(1.5);
  loader.reset();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  // Runs to 4.5 s, past the 3 s mark where the second attempt would have started, to show that the
  // pause does not outlive the loader.
  pump.Seconds(3);
  EXPECT_EQ(record->attemptTimes.size(), 1u);
}

TEST(FileLoaderRestartOnError, PassesPathOverwriteAndProgressThrough) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner();
  // The wrapper takes over the same object, so this pointer stays usable while the wrapper lives.
  auto* innerLoader = inner.get();
  FileLoaderRestartOnError loader(std::move(inner));
  std::vector<float> seen;
  loader.OnProgressUpdate().Add([&](float p) { seen.push_back(p); });
  innerLoader->progress.Invoke(0.25f);
  EXPECT_EQ(seen, std::vector<float>{0.25f});
  loader.SetIsOverwriteFile(false);
  EXPECT_FALSE(record->overwrite);
  EXPECT_EQ(loader.PathToFile(), "/data/FillData/key");
  // No load was started on the wrapper, so its answer here comes from the inner loader.
  record->loading = true;
  EXPECT_TRUE(loader.IsLoading());
}

namespace {

// Turns four separate events into one list of lines, so that a single comparison checks their
// order as well as their number. The handlers point to this object, so it must stay in place while
// the loader can still raise events.
struct EventTrace {
  std::vector<std::string> lines;
  void Attach(FileLoaderWithEvents& loader) {
    loader.OnLoadingStart().Add([this] { lines.push_back("start"); });
    loader.OnProgressUpdate().Add([this](float p) { lines.push_back("progress " + std::to_string(p)); });
    loader.OnSuccessLoadEnd().Add([this] { lines.push_back("success"); });
    loader.OnLoadEnd().Add([this](LoadStatus s) { lines.push_back(std::string("end ") + app::ToString(s)); });
  }
};

}  // namespace

TEST(FileLoaderWithEvents, RaisesStartProgressSuccessThenEndInThatOrder) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner();
  auto* innerLoader = inner.get();
  record->hold = true;
  FileLoaderWithEvents loader(std::move(inner));
  EventTrace trace;
  trace.Attach(loader);
  auto task = loader.Load({});
  innerLoader->progress.Invoke(0.5f);
  // Completing the inner load runs the rest of the wrapper's load at once, so no frame is pumped
  // before the checks.
  record->pending.SetResult(LoadStatus::Success);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), LoadStatus::Success);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "progress 0.500000", "success", "end Success"}));
}

TEST(FileLoaderWithEvents, FailureRaisesStartAndEndAndABusyLoaderRaisesNothing) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner({LoadStatus::ConnectionError});
  FileLoaderWithEvents loader(std::move(inner));
  EventTrace trace;
  trace.Attach(loader);
  EXPECT_EQ(loader.Load({}).Result(), LoadStatus::ConnectionError);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "end ConnectionError"}));

  trace.lines.clear();
  // Makes the inner loader look busy; the wrapper must then answer InProgress before raising its
  // start event.
  record->loading = true;
  EXPECT_EQ(loader.Load({}).Result(), LoadStatus::InProgress);
  EXPECT_TRUE(trace.lines.empty());
}

TEST(FileLoaderWithEvents, InnerExceptionReachesTheCallerWithoutAnEndEvent) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner();
  record->hold = true;
  FileLoaderWithEvents loader(std::move(inner));
  EventTrace trace;
  trace.Attach(loader);
  auto task = loader.Load({});
  record->pending.SetException(std::make_exception_ptr(engine::OperationCanceledException()));
  ASSERT_TRUE(task.IsCanceled());
  // A listener can't count on an end for every start: when the inner load throws, only the task
  // tells how it ended.
  EXPECT_EQ(trace.lines, std::vector<std::string>{"start"});
}

TEST(FileLoaderWithEvents, StacksOverTheRestartWrapper) {
  engine::FramePump pump;
  auto [inner, record] = MakeInner({LoadStatus::InternalError, LoadStatus::Success});
  FileLoaderWithEvents loader(std::make_unique<FileLoaderRestartOnError>(std::move(inner)));
  EventTrace trace;
  trace.Attach(loader);
  auto task = loader.Load({});
  EXPECT_TRUE(loader.IsLoading());
  // The pauses of 1 s and 2 s cover both attempts. The failed first one stays inside the inner
  // wrapper, so the trace shows one start and one end.
  pump.Seconds(3);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"start", "success", "end Success"}));
}
