#include <gtest/gtest.h>

#include <deque>

#include "app/loading/DirectoryNotFoundException.h"
#include "app/loading/FileExtensions.h"
#include "app/loading/FileStream.h"
#include "app/loading/StreamExtensions.h"
#include "app/loading/TaskExtensions.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "LoadingTestSupport.h"

using namespace loadingtest;
using app::StreamExtensions;

namespace {

// Serves `data` in reads of at most `maxRead` bytes; with `hold` each read waits for the test.
struct MemorySource final : app::IReadableStream {
  std::string data;
  size_t maxRead = SIZE_MAX;
  size_t offset = 0;
  bool hold = false;
  engine::TaskCompletionSource<size_t> pending;
  uint8_t* pendingBuffer = nullptr;
  size_t pendingSize = 0;

  engine::Task<size_t> ReadAsync(uint8_t* buffer, size_t size, engine::CancellationToken) override {
    if (hold) {
      pending = {};
      pendingBuffer = buffer;
      pendingSize = size;
      return pending.GetTask();
    }
    return engine::FromResult(Take(buffer, size));
  }
  size_t Take(uint8_t* buffer, size_t size) {
    size_t n = std::min({size, maxRead, data.size() - offset});
    std::copy_n(data.data() + offset, n, buffer);
    offset += n;
    return n;
  }
  void Release() { pending.SetResult(Take(pendingBuffer, pendingSize)); }
};

struct MemorySink final : app::IWritableStream {
  std::string data;
  engine::Task<void> WriteAsync(const uint8_t* bytes, size_t size, engine::CancellationToken) override {
    data.append(reinterpret_cast<const char*>(bytes), size);
    return engine::CompletedTask();
  }
};

std::vector<int64_t> Copy(MemorySource& source, MemorySink& sink, int32_t bufferSize) {
  std::vector<int64_t> totals;
  auto task = StreamExtensions::CopyToAsyncWithProgress(source, sink, bufferSize, {},
                                                        [&](int64_t total) { totals.push_back(total); });
  EXPECT_TRUE(task.IsSucceeded());
  return totals;
}

}  // namespace

TEST(StreamExtensions, ReportsTheRunningTotalAfterEveryChunk) {
  MemorySource empty;
  MemorySink sink;
  EXPECT_TRUE(Copy(empty, sink, 10).empty());

  MemorySource source;
  source.data = std::string(25, 'x');
  EXPECT_EQ(Copy(source, sink, 10), (std::vector<int64_t>{10, 20, 25}));
  EXPECT_EQ(sink.data, source.data);

  MemorySource shortReads;  // reads may return less than the buffer holds
  shortReads.data = std::string(25, 'y');
  shortReads.maxRead = 7;
  MemorySink second;
  EXPECT_EQ(Copy(shortReads, second, 10), (std::vector<int64_t>{7, 14, 21, 25}));
  EXPECT_EQ(second.data, shortReads.data);
}

TEST(StreamExtensions, CancellationEndsTheCopyWhenTheReadInHandReturnsWithoutReportingIt) {
  MemorySource source;
  source.data = std::string(30, 'z');
  source.hold = true;
  MemorySink sink;
  engine::CancellationTokenSource cancel;
  std::vector<int64_t> totals;
  auto task = StreamExtensions::CopyToAsyncWithProgress(source, sink, 10, cancel.Token(),
                                                        [&](int64_t total) { totals.push_back(total); });
  source.Release();
  EXPECT_EQ(totals, std::vector<int64_t>{10});
  cancel.Cancel();
  EXPECT_FALSE(task.IsCompleted());  // nothing ends until the read in hand returns
  source.Release();
  ASSERT_TRUE(task.IsCanceled());
  EXPECT_EQ(totals, std::vector<int64_t>{10});
  EXPECT_EQ(sink.data.size(), 10u);
}

TEST(StreamExtensions, CopiesBetweenRealFiles) {
  TempDir dir;
  std::string bytes(100000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  WriteFile(dir.Path() / "in", bytes);
  int64_t last = 0;
  {
    app::FileStream in(dir.Path() / "in", app::FileStream::Mode::Read);
    app::FileStream out(dir.Path() / "out", app::FileStream::Mode::Write);
    auto task = StreamExtensions::CopyToAsyncWithProgress(in, out, 4096, {}, [&](int64_t total) { last = total; });
    ASSERT_TRUE(task.IsSucceeded());
    out.Close();
  }
  EXPECT_EQ(last, 100000);
  EXPECT_EQ(ReadFile(dir.Path() / "out"), bytes);
  EXPECT_THROW(app::FileStream(dir.Path() / "missing", app::FileStream::Mode::Read), fs::filesystem_error);
}

namespace {

struct CopyDirectoryTest : ::testing::Test {
  TempDir dir;
  fs::path source = dir.Path() / "src";
  fs::path destination = dir.Path() / "dst";
  void SetUp() override {
    WriteFile(source / "top.txt", "top");
    WriteFile(source / "sub" / "inner.txt", "inner");
    WriteFile(source / "sub" / "deep" / "leaf.txt", "leaf");
  }
};

}  // namespace

TEST_F(CopyDirectoryTest, MissingSourceNamesItsFullPath) {
  try {
    app::FileExtensions::CopyDirectory(dir.Path() / "nope", destination, true, true);
    FAIL();
  } catch (const app::DirectoryNotFoundException& e) {
    EXPECT_EQ(std::string(e.what()), "Source directory not found: " + (dir.Path() / "nope").string());
  }
  EXPECT_FALSE(fs::exists(destination));
}

TEST_F(CopyDirectoryTest, NonRecursiveCopiesOnlyTopLevelFiles) {
  app::FileExtensions::CopyDirectory(source, destination, false, false);
  EXPECT_EQ(FilesIn(destination), std::vector<std::string>{"top.txt"});
  EXPECT_FALSE(fs::exists(destination / "sub"));
}

TEST_F(CopyDirectoryTest, RecursiveCopyAlwaysReplacesInsideSubdirectoriesButNotAtTheTop) {
  WriteFile(destination / "sub" / "inner.txt", "stale");
  app::FileExtensions::CopyDirectory(source, destination, true, false);
  EXPECT_EQ(ReadFile(destination / "sub" / "inner.txt"), "inner");
  EXPECT_EQ(ReadFile(destination / "sub" / "deep" / "leaf.txt"), "leaf");

  WriteFile(destination / "top.txt", "mine");
  EXPECT_THROW(app::FileExtensions::CopyDirectory(source, destination, true, false), fs::filesystem_error);
  EXPECT_EQ(ReadFile(destination / "top.txt"), "mine");
  app::FileExtensions::CopyDirectory(source, destination, true, true);
  EXPECT_EQ(ReadFile(destination / "top.txt"), "top");
}

TEST_F(CopyDirectoryTest, DestinationInsideTheSourceIsNotCopiedIntoItself) {
  app::FileExtensions::CopyDirectory(source, source / "copy", true, true);
  EXPECT_EQ(FilesIn(source / "copy"), (std::vector<std::string>{"sub/deep/leaf.txt", "sub/inner.txt", "top.txt"}));
}

TEST(TaskExtensions, LogsAFailureWhenTheTaskEndsAndNothingForSuccess) {
  engine::ScopedLogCapture log;
  engine::TaskCompletionSource<int> failing;
  app::TaskExtensions::LogException(failing.GetTask());
  EXPECT_TRUE(log.Sink().Lines().empty());
  failing.SetException(std::make_exception_ptr(std::runtime_error("copy broke")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "copy broke"));

  log.Sink().Clear();
  app::TaskExtensions::LogException(engine::FromResult(3));
  app::TaskExtensions::LogException(engine::CompletedTask());
  EXPECT_TRUE(log.Sink().Lines().empty());
}
