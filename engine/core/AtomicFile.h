#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Writes a whole file so that a crash or a full disk never leaves it torn: the text goes to a
// temporary file beside it, is flushed, and replaces the old file by rename. Throws
// std::filesystem::filesystem_error on failure; the old file then stays as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
