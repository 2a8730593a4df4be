#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "support/TempFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::uintmax_t TotalSize(const fs::path& dir) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir)) total += entry.file_size();
  return total;
}

TEST(LogFile, RotatesBySizeKeepingAFewFilesAndTheNewestLines) {
  testsupport::TempDir dir("addoncrate-log");
  fs::path log = dir.Path() / "addoncrate.log";
  constexpr std::uintmax_t kMax = 200;
  {
    FileLogSink sink(log.string(), kMax, 2);
    for (int i = 0; i < 100; ++i) sink.Write(LogLevel::Plain, "line " + std::to_string(i));
  }
  EXPECT_TRUE(fs::exists(log));
  EXPECT_TRUE(fs::exists(log.string() + ".1"));
  EXPECT_TRUE(fs::exists(log.string() + ".2"));
  EXPECT_FALSE(fs::exists(log.string() + ".3")) << "only two old files are kept";
  EXPECT_LE(TotalSize(dir.Path()), 3 * kMax);
  std::string newest = testsupport::ReadFile(log) + testsupport::ReadFile(log.string() + ".1");
  EXPECT_NE(newest.find("[plain] line 99\n"), std::string::npos);
  EXPECT_EQ(testsupport::ReadFile(log.string() + ".2").find("line 0\n"), std::string::npos) << "the oldest are gone";
}

TEST(LogFile, AFileLeftFullByAnEarlierRunIsRotatedAtStart) {
  testsupport::TempDir dir("addoncrate-log");
  fs::path log = dir.Path() / "addoncrate.log";
  testsupport::WriteFile(log, std::string(500, 'x') + "\n");
  {
    FileLogSink sink(log.string(), 200, 1);
    sink.Write(LogLevel::Warning, "fresh");
  }
  EXPECT_EQ(testsupport::ReadFile(log), "[warning] fresh\n");
  EXPECT_EQ(fs::file_size(log.string() + ".1"), 501u);

  // A run that appends below the limit keeps what was there.
  {
    FileLogSink sink(log.string(), 200, 1);
    sink.Write(LogLevel::Plain, "again");
  }
  EXPECT_EQ(testsupport::ReadFile(log), "[warning] fresh\n[plain] again\n");
}

}  // namespace
}  // namespace engine
