/*
 * Copies a folder's files, and on request its whole tree, by listing one level completely and then
 * calling itself for each subfolder.
 */
#include "app/loading/FileExtensions.h"

#include <vector>

#include "app/loading/DirectoryNotFoundException.h"

namespace app {

namespace fs = std::filesystem;

void FileExtensions::CopyDirectory(const fs::path& sourceDir, const fs::path& destinationDir, bool recursive,
                                   bool overwrite) {
  if (!fs::is_directory(sourceDir)) {
    throw DirectoryNotFoundException("Source directory not found: " + fs::absolute(sourceDir).string());
  }
  std::vector<fs::path> subdirectories;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sourceDir)) {
    // is_directory follows links, so the symlink test is what keeps linked folders out; a link to
    // a regular file still passes the second test.
    if (!entry.is_symlink() && entry.is_directory()) {
      subdirectories.push_back(entry.path());
    } else if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  fs::create_directories(destinationDir);
  auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  // Without overwriting, the first existing file throws here, leaving the files copied before it
  // in place.
  for (const auto& file : files) fs::copy_file(file, destinationDir / file.filename(), options);
  if (!recursive) return;
  for (const auto& subdirectory : subdirectories) {
    CopyDirectory(subdirectory, destinationDir / subdirectory.filename(), true, true);
  }
}

}  // namespace app
