#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/systems/FileDataHandler.h"
#include "engine/core/Log.h"

using namespace app;
namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("savedata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace

TEST(SaveData, RoundTripsPlainAndScrambledIntoSubdirectories) {
  TempDir dir;
  for (bool scrambled : {false, true}) {
    FileDataHandler handler(dir.path.string(), "nested/dir/save.json", scrambled, "kqzv");
    handler.Save(GameData{false});
    auto loaded = handler.Load();
    ASSERT_TRUE(loaded);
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
  dir.Write("save.json", "\xEF\xBB\xBF{ }");
  auto loaded = handler.Load();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->isVolumeOn);
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST(SaveData, AFailedSaveKeepsTheOldFileWhole) {
  TempDir dir;
  FileDataHandler handler(dir.path.string(), "save.json", false, "kqzv");
  handler.Save(GameData{false});
  auto before = dir.Read("save.json");
  // A directory where the temporary file would go makes the write fail.
  fs::create_directories(dir.path / "save.json.tmp");
  engine::ScopedLogCapture log;
  handler.Save(GameData{true});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error when trying to save data to file: "));
  EXPECT_EQ(dir.Read("save.json"), before);
}
