#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Shared by the fuzz targets: each is a program of its own that links this header.
namespace fuzzsupport {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The log is the readers' way of reporting bad input; printing it would only slow the run.
inline void Quiet() { engine::Log::SetStderrEnabled(false); }

// One scratch folder per fuzzing process, for readers that take a path rather than bytes: in
// memory (/dev/shm) where there is one, since a disk makes such a target a hundred times slower.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    std::filesystem::path parent = "/dev/shm";
    if (!std::filesystem::is_directory(parent, ec) || ::access(parent.c_str(), W_OK) != 0)
      parent = std::filesystem::temp_directory_path();
    std::string pattern = (parent / "addoncrate-fuzz-XXXXXX").string();
    std::filesystem::path made = ::mkdtemp(pattern.data());
    static struct Cleanup {
      std::filesystem::path path;
      ~Cleanup() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } cleanup{made};
    return made;
  }();
  return dir;
}

// A new file each time (not a truncated old one, which ext4 flushes to disk on close).
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Splits at NUL bytes: the way to get a list of strings (arguments, lines) out of one input.
inline std::vector<std::string> SplitAtNul(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\0') {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace fuzzsupport
