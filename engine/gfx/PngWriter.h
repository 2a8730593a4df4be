#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Writes 8-bit RGBA pictures as PNG, tuned for speed over size (screenshots of a whole screen):
// light zlib compression and one cheap row filter. A failed write leaves no partial file behind.
class PngWriter {
 public:
  // How the four bytes of a pixel lie in memory.
  enum class ByteOrder { Rgba, Bgra };
  static constexpr int kCompressionLevel = 2;

  // False with a reason in `error` (the path and what went wrong) when the file cannot be written.
  static bool Write(const std::filesystem::path& path, const uint8_t* pixels, int width, int height, int pitch,
                    ByteOrder order, std::string& error);
};

}  // namespace engine
