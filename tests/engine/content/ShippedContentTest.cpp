/*
 * Loads the real content folder from the source tree and checks it as data: it must load without
 * errors, be complete in every listed language and hold the entries named here. The database is
 * loaded once and shared by the tests, which only read it. The last test also compares asset
 * addresses with the generated files and is skipped where these do not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/LocalizationDatabase.h"

using namespace engine;

namespace {

class ShippedContent : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the content is parsed a single time. The
  // build supplies the source path as a macro.
  static void SetUpTestSuite() {
    database = new LocalizationDatabase(LocalizationDatabase::Load(std::filesystem::path(ADDONCRATE_SOURCE) / "content"));
  }
  static void TearDownTestSuite() {
    delete database;
    database = nullptr;
  }
  static LocalizationDatabase* database;
};

LocalizationDatabase* ShippedContent::database = nullptr;

}  // namespace

TEST_F(ShippedContent, LoadsWithoutAProblem) {
  // Adds one failure per error, so a single run lists every problem in the content.
  for (const auto& error : database->Errors()) ADD_FAILURE() << error;
  std::vector<std::string> codes;
  for (const auto& l : database->Catalog().Locales()) codes.push_back(l.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"en", "ru", "de", "es", "pt-BR", "fr"}));
}

TEST_F(ShippedContent, EveryEntryHasATextInEveryLanguage) {
  for (auto kind : {LocalizationDatabase::Kind::Strings, LocalizationDatabase::Kind::Assets}) {
    for (const auto& [name, table] : database->Tables(kind)) {
      for (const auto& [entry, values] : table.Entries()) {
        for (const auto& locale : database->Catalog().Locales()) {
          // Asks the table for this exact locale instead of calling Resolve, whose fallback could
          // hide a missing translation. An empty text counts as missing too.
          const std::string* value = table.Find(entry, locale.code);
          EXPECT_TRUE(value && !value->empty()) << name << " / " << entry << " has no " << locale.code << " text";
        }
      }
    }
  }
}

TEST_F(ShippedContent, HoldsWhatTheScreensAskFor) {
  using Kind = LocalizationDatabase::Kind;
  for (const char* table : {"Equipment from Brankovar", "Brankovar (Vellmoor)"}) {
    for (const char* entry : {"AddonName", "AddonDescription"})
      EXPECT_TRUE(database->Resolve(Kind::Strings, table, entry, "en").value) << table << " / " << entry;
  }
  for (const char* entry :
       {"MineNotInstalled", "NoAccess", "DiskIsFull", "ConnectionError", "FileMissing", "InternalError", "UnknownError"})
    EXPECT_TRUE(database->Resolve(Kind::Strings, "Messages", entry, "en").value) << entry;
  for (const auto& locale : database->Catalog().Locales()) {
    auto flag = database->Resolve(Kind::Assets, "Flags", "Flag", locale.code);
    ASSERT_TRUE(flag.value) << locale.code;
    EXPECT_EQ(*flag.value, "Assets/Flags/" + locale.code + ".png");
    // Resolve also tells which locale the value came from. Comparing it makes sure that the flag
    // is the language's own and not one found by fallback.
    EXPECT_EQ(flag.code, locale.code);
  }
}

// Once the build has generated the packaged assets, every asset address must name a real file.
TEST_F(ShippedContent, AssetAddressesNameGeneratedFiles) {
  const std::filesystem::path assets(ADDONCRATE_ASSETS);
  // A tree that has not been built yet is no error, so the test is skipped instead of failing for
  // every address.
  if (!std::filesystem::exists(assets / "Assets")) GTEST_SKIP() << "packaged assets not generated in " << assets;
  for (const auto& [name, table] : database->Tables(LocalizationDatabase::Kind::Assets))
    for (const auto& [entry, values] : table.Entries())
      for (const auto& [code, address] : values)
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / address)) << name << " / " << entry << " / " << code;
}
