#pragma once
#include <filesystem>

namespace app {

class FileExtensions {
 public:
  // Copies the files of `sourceDir` into `destinationDir` (created with its parents), replacing
  // existing files only when `overwrite` is true; otherwise an existing file raises the file
  // system's error. With `recursive`, subdirectories are copied too, always replacing. The
  // subdirectories are listed before anything is created, so a destination inside the source is not
  // copied into itself; linked directories are not followed. A missing source raises
  // DirectoryNotFoundException "Source directory not found: <full path>".
  static void CopyDirectory(const std::filesystem::path& sourceDir, const std::filesystem::path& destinationDir,
                            bool recursive, bool overwrite);
};

}  // namespace app
