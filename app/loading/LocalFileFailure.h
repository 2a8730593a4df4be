#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// The web-request facility writes the body on its own thread and reports a file that could not be
// written (or a local source that could not be read) as error text. The loaders treat such failures
// as the file system's own exceptions, so this raises a std::filesystem::filesystem_error carrying
// the matching error code (no space, permission, read-only, ...) and the facility's text. A missing
// source (404) is a request failure, not a file-system one, and is left alone; so is everything else.
// The exception names the file at fault: the source for a read failure, `writtenPath` otherwise.
void ThrowIfLocalFileFailure(int64_t responseCode, const std::string& error, const std::string& sourceAddress,
                             const std::filesystem::path& writtenPath);

}  // namespace app
