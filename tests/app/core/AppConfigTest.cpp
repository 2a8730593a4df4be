/*
 * Checks that AppConfig::Load either accepts a configuration file or throws a ContentError naming
 * the file and the faulty member. The cases are written in turn to the same path in a temporary
 * folder and loaded from there. The second test gives the path rule plain strings, without
 * touching the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/core/AppConfig.h"
#include "engine/core/ContentError.h"
#include "engine/core/Paths.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(AppConfigTest, MembersOfTheWrongTypeOrValueStopTheStartNamingFileAndMember) {
  struct Case {
    const char* text;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {R"({"storeBaseUrl": 333})", "\"storeBaseUrl\" must be a non-empty text"},
      {R"({"storeBaseUrl": 333333})", "\"storeBaseUrl\" must be a non-empty text"},
      {R"({"appId": ""})", "\"appId\" must be a non-empty text"},
      {R"({"saveFileName": 5})", "\"saveFileName\" must be a non-empty text"},
      {R"({"saveUseEncryption": "yes"})", "\"saveUseEncryption\" must be true or false"},
      {R"({"saveCodeWord": "KQZV"})", "\"saveCodeWord\" must be four lower-case letters"},
      {R"({"saveFileName": "../../x.json"})", "\"saveFileName\" must be a file name inside the data folder"},
      {R"({"saveFileName": "/etc/x.json"})", "\"saveFileName\" must be a file name inside the data folder"},
      {R"({"saveFileName": "saves/../../x"})", "\"saveFileName\" must be a file name inside the data folder"},
      {R"({"saveFileName": "."})", "\"saveFileName\" must be a file name inside the data folder"},
      {"[1]", "is not a valid JSON object"},
      {"{\"appId\": ", "is not a valid JSON object"},
      {R"({"saveFileName": "saves/game.json", "other": 1})", ""},
  };
  TempDir dir;
  const fs::path file = dir.Path() / "content" / "app_config.json";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(file, c.text);
    try {
      app::AppConfig config = app::AppConfig::Load(dir.Path());
      // Reached when Load accepts the text, so a case that should have been refused fails here by
      // its non-empty message.
      EXPECT_STREQ(c.message, "") << "accepted";
      EXPECT_EQ(config.saveFileName, "saves/game.json");
    } catch (const engine::ContentError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      // Needed besides the search below: every string contains the empty one, so an accepted case
      // that wrongly threw would otherwise pass.
      EXPECT_NE(std::string(c.message), "") << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(AppConfigTest, PathsThatStayInsideTheirFolder) {
  // Dots are judged by whole path parts: "..x" and "c..d" are ordinary names, while a part that is
  // exactly ".." is refused.
  for (const char* inside : {"gamedata.json", "saves/game.json", "a.b/c..d", "..x"})
    EXPECT_TRUE(engine::Paths::StaysInsideFolder(inside)) << inside;
  // "a/../../b" enters one folder and climbs two, ending above the start. "a//b", "a/" and "./a"
  // would not leave the folder, but empty and single-dot parts are refused as well.
  for (const char* outside : {"", "/abs", "..", "../x", "a/../../b", "a//b", "a/", "./a"})
    EXPECT_FALSE(engine::Paths::StaysInsideFolder(outside)) << outside;
  // The explicit length keeps the embedded null; without it the literal would end there and be
  // tested as plain "a".
  EXPECT_FALSE(engine::Paths::StaysInsideFolder(std::string_view("a\0b", 3)));
}

}  // namespace
