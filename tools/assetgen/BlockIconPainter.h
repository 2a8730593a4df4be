#pragma once

#include "BlockTextures.h"
#include "Image.h"

namespace assetgen {

// A block drawn as the game shows it in inventory slots: an isometric cube with its top and two
// side textures, the sides darker.
class BlockIconPainter {
 public:
  static Image Paint(const BlockTextures& textures, Block block, int size);
  // Any three textures (for blocks that are not in the world's table, such as the app logo's crate).
  static Image Paint(const Image& top, const Image& left, const Image& right, int size, float outline = 0);
};

}  // namespace assetgen
