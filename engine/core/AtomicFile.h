#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Writes a whole file so that a crash or a full disk never leaves it torn: the text goes to a
// fresh temporary file beside it, is flushed, and replaces the old file by rename. Temporary
// copies an earlier, killed run left beside it are removed first. Throws
// std::filesystem::filesystem_error naming the path that failed (a folder in the file's place
// included); the old file then stays as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
