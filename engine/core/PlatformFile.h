#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {

// A file opened through the operating system for reading or for writing (created or truncated).
// Each call completes before it returns; failures raise std::filesystem::filesystem_error naming
// the path.
class PlatformFile {
 public:
  enum class Mode { Read, Write };

  PlatformFile(const std::filesystem::path& path, Mode mode);
  ~PlatformFile();
  PlatformFile(const PlatformFile&) = delete;
  PlatformFile& operator=(const PlatformFile&) = delete;

  // Up to `size` bytes; 0 at the end of the file.
  size_t Read(uint8_t* buffer, size_t size);
  // All of `data`.
  void Write(const uint8_t* data, size_t size);
  // Reports a failed close (the last writes may be lost on one). Later calls do nothing.
  void Close();
  bool IsOpen() const { return _fd >= 0; }

 private:
  std::filesystem::path _path;
  int _fd = -1;
};

}  // namespace engine
