#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

// The "Equipment from Brankovar" add-on file: a zip with a behaviour pack (items) and a
// resource pack (textures, armour attachables, texts), each with its manifest.
class McaddonWriter {
 public:
  // Fixed identities of the two packs, so every build writes the same add-on.
  static constexpr const char* kBehaviourUuid = "6f1c2a54-3b8e-4d2f-9a71-0c5e8b3d4f10";
  static constexpr const char* kBehaviourModuleUuid = "a93e5d27-8c14-4b6a-b0f2-7d1e9c3a5b62";
  static constexpr const char* kResourceUuid = "2d7b9e41-5f03-4c8a-8e6d-b1a4f7c2e935";
  static constexpr const char* kResourceModuleUuid = "c4e8a1f6-7b2d-4e95-a3c0-5f9d2b8e6a17";

  static std::vector<uint8_t> Build(const Image& packIcon);
};

}  // namespace assetgen
