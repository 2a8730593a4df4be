#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace net_test {

// A fresh directory under the system's temp dir, removed with everything in it on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }
  // Writes `size` bytes of a fixed, non-repeating pattern and returns the path.
  std::filesystem::path WriteFile(const std::string& name, size_t size) const;

 private:
  std::filesystem::path _path;
};

std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace net_test
