#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace assetgen {

// The "Brankovar (Vellmoor)" world file: a zip with the world's level.dat, its name and its icon.
class McworldWriter {
 public:
  static constexpr const char* kLevelName = "Vellmoor";
  static constexpr int32_t kStorageVersion = 10;

  static std::vector<uint8_t> Build(const Image& worldIcon);
  // Bedrock's level.dat: storage version and payload length (both 32-bit little-endian), then the
  // little-endian NBT compound of the world's settings.
  static std::vector<uint8_t> LevelDat();
};

}  // namespace assetgen
