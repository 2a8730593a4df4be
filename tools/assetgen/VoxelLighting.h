#pragma once

#include "VoxelWorld.h"

namespace assetgen {

// Flood-fills sky light (from open sky downwards and sideways) and block light (from glowing
// blocks and micro voxels), each dropping one level per block as in the game.
class VoxelLighting {
 public:
  static void Compute(VoxelWorld& world);
};

}  // namespace assetgen
