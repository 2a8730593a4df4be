/*
 * Drives WebRequestRawLoader against scripted requests and a real temporary folder, and checks
 * both how the task ends and which files are left. Load sends a request that writes to a temporary
 * file beside the destination, and pumped frames let the loader poll it. The end of the script
 * then decides whether the copy is moved into place, dropped or turned into an exception. The
 * script must be set before Load, because the request copies it when it is created.
 */
#include <gtest/gtest.h>

#include "app/loading/WebRequestRawLoader.h"
#include "engine/async/OperationCanceledException.h"
#include "LoadingTestSupport.h"

using namespace loadingtest;
using app::LoadResult;
using app::WebRequestRawLoader;

namespace {

struct RawLoaderTest : ::testing::Test {
  engine::FramePump pump;
  TempDir dir;
  FakeFacility facility;
  fs::path destination = dir.Path() / "sub" / "deeper" / "file.mcworld";
  std::vector<float> reported;

  std::unique_ptr<WebRequestRawLoader> MakeLoader() {
    auto loader = std::make_unique<WebRequestRawLoader>(facility.Factory());
    // The handler writes into the fixture, so the loader must not outlive it; each test keeps its
    // loader in a local variable.
    loader->OnProgressUpdate().Add([this](float p) { reported.push_back(p); });
    return loader;
  }
};

}  // namespace

TEST_F(RawLoaderTest, SuccessMovesTheCopyIntoPlaceAndLeavesNoTemporaryFile) {
  auto loader = MakeLoader();
  facility.script.progress = {0.0f, 0.25f, 1.0f};
  auto task = loader->Load("file:///src", destination, false, {});
  ASSERT_EQ(facility.requests.size(), 1u);
  // The facility keeps a shared pointer to the request, so this reference stays valid after the
  // loader has released it.
  const auto& request = *facility.requests[0];
  EXPECT_TRUE(loader->IsLoading());
  // The same folder means the same file system, where a finished copy can be moved by a rename
  // instead of being copied again.
  EXPECT_EQ(request.file.parent_path(), destination.parent_path());
  EXPECT_TRUE(request.removeOnAbort);
  EXPECT_EQ(request.file.extension(), ".temp");
  // stem() drops only the last extension: x1q3n82q.9s5.temp becomes x1q3n82q.9s5, which is 12
  // characters.
  EXPECT_EQ(request.file.stem().string().size(), 12u);  // eight characters, a dot, three more

  ASSERT_TRUE(PumpUntilDone(pump, task));
  LoadResult result = task.Result();
  EXPECT_EQ(result.ResponseCode, 200);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(result.UrlToFile, "file:///src");
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_TRUE(request.released);
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"sub/deeper/file.mcworld"});
  EXPECT_EQ(ReadFile(destination), "payload");
  EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f, 1.0f}));
}

TEST_F(RawLoaderTest, PresentDestinationWithoutOverwriteAnswersAtOnceWithoutARequest) {
  WriteFile(destination, "old");
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, false, {});
  // No frame has been pumped, so the answer has to come from within Load itself.
  ASSERT_TRUE(task.IsCompleted());
  // A file that was already there gives the same code as a delivered one, so the caller can't tell
  // them apart by it.
  EXPECT_EQ(task.Result().ResponseCode, 200);
  EXPECT_TRUE(facility.requests.empty());
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(ReadFile(destination), "old");
}

TEST_F(RawLoaderTest, OverwriteDeletesTheOldFileFirstSoAFailedCopyLeavesNothing) {
  WriteFile(destination, "old");
  // The scripted request still writes its default body when sent, so the empty folder at the end
  // shows that the loader removed the partial copy.
  facility.script.responseCode = 0;
  facility.script.error = "Cannot connect to destination host";
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, {});
  EXPECT_FALSE(fs::exists(destination));  // gone before the copy starts
  ASSERT_TRUE(PumpUntilDone(pump, task));
  EXPECT_EQ(task.Result().Error, "Cannot connect to destination host");
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(RawLoaderTest, BodyThatBrokeOffAfterTheHeadersIsNotMovedIntoPlace) {
  // The code alone would pass for a success; the error text has to keep the copy from being moved.
  facility.script.responseCode = 200;
  facility.script.error = "Failed to receive data";
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, {});
  ASSERT_TRUE(PumpUntilDone(pump, task));
  EXPECT_EQ(task.Result().GetLoadStatus(), app::LoadStatus::ConnectionError);
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(RawLoaderTest, FileThatAppearedMeanwhileIsKeptAndTheCopyDiscarded) {
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, {});
  // Overwriting acts only before the request is sent, so a file created after Load returns is not
  // replaced even though overwrite is true.
  WriteFile(destination, "someone else's");
  ASSERT_TRUE(PumpUntilDone(pump, task));
  EXPECT_EQ(task.Result().ResponseCode, 200);
  EXPECT_EQ(ReadFile(destination), "someone else's");
  EXPECT_EQ(FilesIn(dir.Path()).size(), 1u);
}

TEST_F(RawLoaderTest, ReportsOnlyValuesThatDifferByMoreThanAMillionthOfTheirSize) {
  // After 0, the second 0 and 1e-44 count as unchanged, so closeness to zero is not judged by
  // relative size alone. 0.5 is reported, 0.5 + 1e-7 is within 5e-7 of it and dropped, and 0.5 +
  // 2e-6 passes. The fall to 1e-30 is reported once, so progress may also go down.
  facility.script.progress = {0.0f, 0.0f, 1e-44f, 0.5f, 0.5f + 1e-7f, 0.5f + 2e-6f, 1e-30f, 1e-30f};
  auto loader = MakeLoader();
  auto first = loader->Load("file:///src", destination, true, {});
  ASSERT_TRUE(PumpUntilDone(pump, first));
  EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.5f, 0.5f + 2e-6f, 1e-30f}));

  // The next load reports its first value again, even the same 0.
  reported.clear();
  facility.script.progress = {0.0f};
  auto second = loader->Load("file:///src", destination, true, {});
  ASSERT_TRUE(PumpUntilDone(pump, second));
  EXPECT_EQ(reported, std::vector<float>{0.0f});
}

TEST_F(RawLoaderTest, CancelledTokenStillSendsThenAbortsAfterOneFrame) {
  engine::CancellationTokenSource source;
  source.Cancel();
  facility.script.progress = {0.0f, 0.1f, 0.2f, 0.3f};
  WriteFile(destination, "old");
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, false, source.Token());
  // Present and not overwritten: answered before the token is ever looked at.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsSucceeded());

  fs::remove(destination);
  task = loader->Load("file:///src", destination, false, source.Token());
  ASSERT_EQ(facility.requests.size(), 1u);
  // A token cancelled beforehand does not stop the request from being sent; it is acted on only in
  // the frame that follows.
  EXPECT_TRUE(facility.requests[0]->sent);
  EXPECT_FALSE(task.IsCompleted());
  pump.Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(facility.requests[0]->aborted);
  EXPECT_FALSE(loader->IsLoading());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
  // The first value goes out before the token is acted on, so 0 is reported and 0.1 is not.
  EXPECT_EQ(reported, std::vector<float>{0.0f});
}

TEST_F(RawLoaderTest, CancellationMidwayLeavesNoTemporaryFileAndNoDestination) {
  engine::CancellationTokenSource source;
  // A hundred polls keep the request busy far beyond the four frames pumped here, so only the
  // cancellation can end it.
  facility.script.progress = std::vector<float>(100, 0.5f);
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, source.Token());
  pump.Frames(3);
  // Shows that a partial copy existed, without which the empty folder below would prove nothing.
  EXPECT_TRUE(AnyTempFile(dir.Path()));
  source.Cancel();
  pump.Frame();
  ASSERT_TRUE(task.IsCanceled());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(RawLoaderTest, FileSystemFailureEndsTheLoadWithItsExceptionAndNoTemporaryFile) {
  facility.script.responseCode = 0;
  facility.script.error = "Cannot write to file: Disk full.";
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, {});
  ASSERT_TRUE(PumpUntilDone(pump, task));
  ASSERT_TRUE(task.IsFaulted());
  // Result() rethrows the stored exception; FAIL() is reached only if it returns a value instead.
  try {
    task.Result();
    FAIL();
  } catch (const fs::filesystem_error& e) {
    EXPECT_EQ(e.code(), std::errc::no_space_on_device);
    EXPECT_NE(std::string(e.what()).find("Disk full."), std::string::npos);
  }
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(RawLoaderTest, DestroyingTheLoaderMidwayAbortsAndEndsTheLoadAsCancelled) {
  facility.script.progress = std::vector<float>(100, 0.5f);
  auto loader = MakeLoader();
  auto task = loader->Load("file:///src", destination, true, {});
  pump.Frame();
  loader.reset();
  // The abort happens inside the destructor, before another frame runs.
  EXPECT_TRUE(facility.requests[0]->aborted);
  pump.Frame();
  ASSERT_TRUE(task.IsCanceled());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}
