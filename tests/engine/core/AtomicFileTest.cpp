#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/AtomicFile.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(AtomicFileTest, WritesThroughLeftOversAndRemovesStaleCopiesOfThatFileOnly) {
  TempDir dir;
  const fs::path file = dir.Path() / "gamedata.json";
  fs::create_directories(dir.Path() / "gamedata.json.tmp");    // a folder at the old fixed name
  WriteFile(dir.Path() / "gamedata.json.77-1-1.tmp", "torn");  // a killed run's copy
  WriteFile(dir.Path() / "gamedata.json.tmp.keep", "other");    // not a temporary name
  WriteFile(dir.Path() / "prefs.json.5-5-5.tmp", "another file's copy");

  engine::WriteFileAtomically(file, "{}");
  EXPECT_EQ(ReadFile(file), "{}");
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"gamedata.json", "gamedata.json.tmp", "gamedata.json.tmp.keep",
                                                      "prefs.json.5-5-5.tmp"}));
  engine::WriteFileAtomically(file, "{\"a\":1}");
  EXPECT_EQ(ReadFile(file), "{\"a\":1}");
}

TEST(AtomicFileTest, FailuresNameThePathInTheWayAndKeepTheOldFile) {
  TempDir dir;
  struct Case {
    const char* name;
    fs::path target;
    std::string inMessage;
  };
  WriteFile(dir.Path() / "plain", "x");
  fs::create_directories(dir.Path() / "folder.json");
  const Case cases[] = {
      {"folder in the file's place", dir.Path() / "folder.json", "a folder is in its place"},
      {"parent is a file", dir.Path() / "plain" / "save.json", "cannot create the folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      engine::WriteFileAtomically(c.target, "{}");
      ADD_FAILURE() << "written";
    } catch (const fs::filesystem_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.inMessage), std::string::npos) << message;
      EXPECT_NE(message.find(c.target.parent_path().string()), std::string::npos) << message;
    }
  }
  EXPECT_EQ(ReadFile(dir.Path() / "plain"), "x");
  EXPECT_TRUE(fs::is_empty(dir.Path() / "folder.json"));
}

}  // namespace
