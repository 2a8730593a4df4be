/*
 * Feeds table files to the parser as strings and checks both results: the table it returns and the
 * list of errors it fills. A well-formed text covers the syntax, and the malformed ones show that
 * a bad line costs one error while later entries still load. Only a text with nothing to name or
 * fill a table gives no table at all.
 */
#include <gtest/gtest.h>

#include "engine/content/TableFileParser.h"

using namespace engine;

namespace {

// Gives a missing text a visible marker, so that it cannot be mistaken for an empty one.
std::string ValueOf(const LocalizedTable& table, const std::string& entry, const std::string& code) {
  const std::string* value = table.Find(entry, code);
  return value ? *value : "<none>";
}

}  // namespace

TEST(TableFileParser, ReadsEntriesContinuationsAndEscapes) {
  // Mixes a byte order mark, both kinds of line ending, padding and a colon inside a value. In the
  // description the escaped \n gives one line break and the continuation line adds another, so
  // "First line." is followed by a blank line.
  const std::string text =
      "\xEF\xBB\xBF# comment\r\n"
      "table: Equipment from Brankovar\r\n"
      "\r\n"
      "[AddonName]\r\n"
      "en: Equipment: from Brankovar\r\n"
      "pt-BR:   Equipamentos  \r\n"
      "\n"
      "[AddonDescription]\n"
      "en: First line.\\n\n"
      "  Second paragraph\n"
      "\tthird line with a \\\\ and a\\ttab\n"
      "# a comment ends nothing\n"
      "ru: Описание\n";
  std::vector<std::string> errors;
  auto table = TableFileParser::Parse(text, "strings/Equipment.txt", errors);
  ASSERT_TRUE(table);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(table->Name(), "Equipment from Brankovar");
  EXPECT_EQ(ValueOf(*table, "AddonName", "en"), "Equipment: from Brankovar");
  EXPECT_EQ(ValueOf(*table, "AddonName", "pt-BR"), "Equipamentos");
  EXPECT_EQ(ValueOf(*table, "AddonDescription", "en"),
            "First line.\n\nSecond paragraph\nthird line with a \\ and a\ttab");
  EXPECT_EQ(ValueOf(*table, "AddonDescription", "ru"), "Описание");
}

// Every malformed line is reported with its file and line, and an entry after it still loads.
TEST(TableFileParser, MalformedLinesAreReportedAndSkipped) {
  struct Case {
    const char* text;
    int line;
    const char* problem;
  };
  // Each text must give exactly one error. "en: lost" below the broken header "[A" is dropped
  // silently, because the header has already been reported.
  const Case cases[] = {
      {"table: T\n[A]\nen: ok\nno colon here\n", 4, "expected"},
      {"table: T\n[A\nen: lost\n", 2, "must end with ']'"},
      {"table: T\n[]\nen: lost\n", 2, "needs a key"},
      {"table: T\n[A]\nen: one\nen: two\n", 4, "second \"en\" text"},
      {"table: T\n[A]\nen: one\n\n[A]\nen: two\n", 5, "second time"},
      {"table: T\n  indented\n", 2, "no text above"},
      {"table: T\n[A]\npt_BR: x\n", 3, "not a locale code"},
      {"table: T\nen: x\n", 2, "must follow"},
      {"table: T\ntable: U\n", 2, "named twice"},
      {"[A]\nen: x\n", 1, "must start with \"table:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> errors;
    // The good entry is appended at the end, so the line numbers of the case do not shift. Even
    // the text without a table line must return a table that holds it.
    auto table = TableFileParser::Parse(std::string(c.text) + "\n[Good]\nen: fine\n", "strings/T.txt", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("strings/T.txt, line " + std::to_string(c.line) + ": "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    ASSERT_TRUE(table);
    EXPECT_EQ(ValueOf(*table, "Good", "en"), "fine");
  }
}

TEST(TableFileParser, TheFirstOfTwoTextsIsKept) {
  std::vector<std::string> errors;
  // The two errors are the second "en" and the second "[A]". The continuation "more" belongs to
  // the rejected text, so it is neither reported nor joined to "one", and "en: three" goes with
  // its rejected header.
  auto table = TableFileParser::Parse("table: T\n[A]\nen: one\nen: two\n  more\n\n[A]\nen: three\n", "T.txt", errors);
  ASSERT_TRUE(table);
  EXPECT_EQ(ValueOf(*table, "A", "en"), "one");
  EXPECT_EQ(errors.size(), 2u);
}

TEST(TableFileParser, AFileWithoutATableNameYieldsNoTable) {
  std::vector<std::string> errors;
  // With no table there is nothing to return, so the error has to name the file for the problem to
  // be found.
  EXPECT_FALSE(TableFileParser::Parse("# only a comment\n", "strings/Empty.txt", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("strings/Empty.txt"), std::string::npos);
}
