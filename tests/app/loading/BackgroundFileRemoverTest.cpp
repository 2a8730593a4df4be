#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/BackgroundFileRemover.h"
#include "support/TempFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::BackgroundFileRemover;

size_t Entries(const fs::path& dir) {
  size_t n = 0;
  for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it) ++n;
  return n;
}

TEST(BackgroundFileRemoverTest, ThePathIsFreeAtOnceAndTheBlocksGoLater) {
  testsupport::TempDir dir;
  auto& remover = BackgroundFileRemover::Main();
  // Sparse, so the big one costs no disk.
  fs::path big = dir.Path() / "world.mcworld", small = dir.Path() / "small.mcaddon";
  testsupport::WriteFile(big, "");
  fs::resize_file(big, BackgroundFileRemover::kBackgroundFrom + 1);
  testsupport::WriteFile(small, "abc");

  EXPECT_TRUE(remover.Remove(big));
  EXPECT_FALSE(fs::exists(big));
  EXPECT_TRUE(remover.Remove(small));
  EXPECT_FALSE(fs::exists(small));
  EXPECT_FALSE(remover.Remove(dir.Path() / "never-there"));
  // Something new can take the name while the old blocks are still being freed.
  testsupport::WriteFile(big, "new");
  remover.Drain();
  EXPECT_EQ(Entries(dir.Path()), 1u);
  EXPECT_EQ(testsupport::ReadFile(big), "new");
}

TEST(BackgroundFileRemoverTest, AFileThatCannotBeDeletedThrowsAsRemoveWould) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.Path() / "full" / "file", "x");
  EXPECT_THROW(BackgroundFileRemover::Main().Remove(dir.Path() / "full"), fs::filesystem_error);
  EXPECT_TRUE(fs::exists(dir.Path() / "full" / "file"));
}

}  // namespace
