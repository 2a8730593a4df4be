/*
 * Runs FileDataHandler against real files: round trips with and without scrambling, unreadable
 * content, unsuitable file types and saves that cannot be completed. A refused load returns no
 * data and logs an error, while a file that does not exist returns no data silently. The obstacles
 * are real ones, such as folders, a FIFO and a process-wide file-size limit, so the tests need a
 * POSIX system. Log captures are opened just before the calls under test, so that earlier messages
 * cannot satisfy or spoil a check.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/systems/FileDataHandler.h"
#include "engine/core/Log.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

// The path is built from the seed and the test's name, so it is the same each time within one
// test. Only one may therefore exist at a time: loops create it inside their body, where it is
// removed before the next round.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("savedata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace

TEST(SaveData, RoundTripsPlainAndScrambledIntoSubdirectories) {
  TempDir dir;
  // Both rounds use the same path, so the scrambled save also has to replace the plain file left
  // by the first.
  for (bool scrambled : {false, true}) {
    FileDataHandler handler(dir.path.string(), "nested/dir/save.json", scrambled, "kqzv");
    handler.Save(GameData{false});
    auto loaded = handler.Load();
    ASSERT_TRUE(loaded);
    // False differs from the default of true, so the value must have come from the file.
    EXPECT_FALSE(loaded->isVolumeOn);
    auto text = dir.Read("nested/dir/save.json");
    EXPECT_EQ(text.find("isVolumeOn") != std::string::npos, !scrambled);
    EXPECT_FALSE(fs::exists(dir.path / "nested/dir/save.json.tmp"));
  }
}

TEST(SaveData, ScramblingIsItsOwnInverseAndKeepsLength) {
  FileDataHandler handler("", "x", true, "kqzv");
  std::string text = "{\n    \"isVolumeOn\": true\n}";
  auto once = handler.EncryptDecrypt(text);
  EXPECT_EQ(once.size(), text.size());
  EXPECT_NE(once, text);
  EXPECT_EQ(handler.EncryptDecrypt(once), text);
}

TEST(SaveData, BadFilesGiveTheLoadErrorAndDefaults) {
  struct Case {
    const char* name;
    std::string bytes;
    bool scrambled;
  };
  // Only produces bytes scrambled with "abcd"; the handler under test reads them with "kqzv" and
  // must reject the result.
  FileDataHandler scrambler("", "x", true, "abcd");
  const Case cases[] = {
      {"truncated", "{\"isVolumeOn\": fa", false},
      {"not json", "hello", false},
      {"plain read as scrambled", "{\"isVolumeOn\": false}", true},
      {"other code word", scrambler.EncryptDecrypt("{\"isVolumeOn\": false}"), true},
      {"not utf-8", "{\"isVolumeOn\": \xff\xfe}", false},
      {"wrong type", "{\"isVolumeOn\": 3}", false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("save.json", c.bytes);
    engine::ScopedLogCapture log;
    FileDataHandler handler(dir.path.string(), "save.json", c.scrambled, "kqzv");
    EXPECT_FALSE(handler.Load()) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error when trying to load data to file: ")) << c.name;
  }
}

TEST(SaveData, MissingFileAndMissingMemberGiveDefaultsQuietly) {
  TempDir dir;
  engine::ScopedLogCapture log;
  FileDataHandler handler(dir.path.string(), "save.json", false, "kqzv");
  EXPECT_FALSE(handler.Load());
  // A UTF-8 byte order mark followed by an object without members: the mark has to be skipped, and
  // isVolumeOn keeps its default of true.
  dir.Write("save.json", "\xEF\xBB\xBF{ }");
  auto loaded = handler.Load();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->isVolumeOn);
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST(SaveData, WhatIsNotASmallFileIsRefusedWithTheReasonAndDefaults) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  // The FIFO has no writer, so an ordinary blocking open for reading would hang instead of
  // failing. The huge file is valid JSON padded with 2 << 20 = 2097152 spaces, twice the limit of
  // 1048576, so its size is the only reason to refuse it.
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directories(p); }, "the save file is a folder, not a file"},
      {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "the save file is not a regular file"},
      {"huge", [](const fs::path& p) { std::ofstream(p) << "{\"isVolumeOn\": false" << std::string(2 << 20, ' ') << "}"; },
       "the save file is larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir.path / "save.json");
    engine::ScopedLogCapture log;
    FileDataHandler handler(dir.path.string(), "save.json", false, "kqzv");
    EXPECT_FALSE(handler.Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error when trying to load data to file: " +
                                                          (dir.path / "save.json").string() + "\n" + c.reason));
  }
}

// A file-size limit stands in for a full disk: writes past it fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_saved);
    // Ignored before the limit is lowered, because the default action of SIGXFSZ ends the process;
    // once ignored, the write returns an error instead.
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _saved;
    // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Lifts the limit before restoring the signal handler, so no write can meet the low limit with
  // the default action in force.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _oldHandler);
  }

 private:
  rlimit _saved{};
  void (*_oldHandler)(int) = nullptr;
};

TEST(SaveData, AFailedSaveKeepsTheOldFileWholeAndNamesWhatWasInTheWay) {
  struct Case {
    const char* name;
    std::function<void(TempDir&)> spoil;
    // Also selects the kind of case: with text, the second save runs under the limit and must fail
    // with it in the log; when empty, the save must succeed.
    std::string inError;
  };
  const Case cases[] = {
      {"full disk", [](TempDir&) {}, "File too large"},
      {"stale folder at the old temporary name", [](TempDir& d) { fs::create_directories(d.path / "save.json.tmp"); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    FileDataHandler handler(dir.path.string(), "save.json", false, "kqzv");
    // The first save stores false and the second tries true, so the file's content tells which one
    // it holds.
    handler.Save(GameData{false});
    auto before = dir.Read("save.json");
    c.spoil(dir);
    engine::ScopedLogCapture log;
    {
      // The limit covers the whole process, so this block confines it to the one save and ends it
      // before anything is checked.
      std::optional<FileSizeLimit> limit;
      // Eight bytes cannot hold the JSON, as the quoted member name alone takes 12.
      if (!c.inError.empty()) limit.emplace(8);
      handler.Save(GameData{true});
    }
    if (c.inError.empty()) {
      EXPECT_TRUE(log.Sink().Lines().empty());
      EXPECT_TRUE(handler.Load() && handler.Load()->isVolumeOn);
    } else {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error when trying to save data to file: "));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.inError));
      // Byte for byte the old file, so the failed save neither truncated nor partly overwrote it.
      EXPECT_EQ(dir.Read("save.json"), before);
    }
    // The stale folder may remain under its .tmp name; any other name would be a leftover of
    // saving.
    for (const auto& entry : fs::directory_iterator(dir.path))
      EXPECT_TRUE(entry.path().filename() == "save.json" || entry.path().filename() == "save.json.tmp") << entry.path();
  }
  TempDir dir;
  // Here the folder sits at the save path itself, so the new file cannot take its place and the
  // error has to name that path.
  fs::create_directories(dir.path / "save.json");
  engine::ScopedLogCapture log;
  FileDataHandler(dir.path.string(), "save.json", false, "kqzv").Save(GameData{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a folder is in its place"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir.path / "save.json").string()));
}
