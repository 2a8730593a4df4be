/*
 * Checks the two halves of clearing up after interrupted copies: recognising a temporary name and
 * deleting the files that carry one below a folder. A match leads to deletion, so the first test
 * pins how narrow the pattern is, and the second sweeps a real tree with look-alike names and a
 * link leading out of it.
 */
#include <gtest/gtest.h>

#include "app/loading/TemporaryCopies.h"
#include "support/TempFiles.h"

namespace fs = std::filesystem;
using testsupport::WriteFile;

TEST(TemporaryCopies, OnlyTheShapeOfOurOwnNamesCounts) {
  // Runs generated names through the recogniser, so the two cannot drift apart unnoticed.
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(app::IsTemporaryCopyName(app::TemporaryCopyName()));
  const struct {
    const char* name;
    bool ours;
  } cases[] = {
      {"x1q3n82q.9s5.temp", true},  {"00000000.000.temp", true}, {"X1q3n82q.9s5.temp", false},
      {"x1q3n82q.9s5.tmp", false},  {"x1q3n82q9s5.temp", false}, {"x1q3n82q.9s55.temp", false},
      {"x1q3n8-q.9s5.temp", false}, {"my addon.temp", false},    {".temp", false},
      {"x1q3n82q.9s5.temp.mcworld", false},
  };
  for (const auto& c : cases) EXPECT_EQ(app::IsTemporaryCopyName(c.name), c.ours) << c.name;
}

TEST(TemporaryCopies, RemovesLeftoversAtEveryDepthAndNothingElse) {
  testsupport::TempDir dir;
  auto root = dir.Path() / "FillData";
  WriteFile(root / "addons" / "1" / "x1q3n82q.9s5.temp", "half");
  WriteFile(root / "addons" / "1" / "abcdefgh.ijk.temp", "half");
  WriteFile(root / "addons" / "2" / "deep" / "k3v9q0ab.x7p.temp", "half");
  WriteFile(root / "addons" / "1" / "Pack.mcaddon", "whole");
  WriteFile(root / "notes.temp", "a user's file");
  WriteFile(dir.Path() / "outside" / "q0q0q0q0.q0q.temp", "not under the folder");
  // The linked folder holds a matching name, so following the link would raise the count to 4 and
  // delete a file outside the root.
  fs::create_directory_symlink(dir.Path() / "outside", root / "link");

  EXPECT_EQ(app::RemoveTemporaryCopies(root), 3);

  std::vector<std::string> left;
  // is_directory() looks through the link, so the link itself is not listed among the files left.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) left.push_back(fs::relative(entry.path(), root).string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"addons/1/Pack.mcaddon", "notes.temp"}));
  EXPECT_TRUE(fs::exists(dir.Path() / "outside" / "q0q0q0q0.q0q.temp")) << "links are not followed";
  // A missing root, like a root that is a plain file, gives 0 instead of an exception.
  EXPECT_EQ(app::RemoveTemporaryCopies(dir.Path() / "missing"), 0);
  WriteFile(dir.Path() / "plain-file", "x");
  EXPECT_EQ(app::RemoveTemporaryCopies(dir.Path() / "plain-file"), 0);
}
