#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The outcome of reading a whole small file that anyone may have replaced with anything.
struct SmallFile {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string text;   // the contents, when Ok
  std::string error;  // why it could not be read, when Failed: "is a folder, not a file", the OS error text, ...

  bool ok() const { return status == Status::Ok; }
};

// Reads the file at `path` only when it is a regular file no larger than `maxBytes`: a FIFO would
// block the start, a device such as /dev/zero never ends, and a huge file is a broken one. Nothing
// that is not a regular file is ever read from. Missing means no entry at all at the path.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// Caps that fit each kind of file the app reads.
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;  // save data, preferences, configuration
inline constexpr std::size_t kMaxTableFileBytes = 8 * 1024 * 1024;  // string and asset tables, locales
inline constexpr std::size_t kMaxImageFileBytes = 64 * 1024 * 1024;  // packaged pictures

}  // namespace engine
