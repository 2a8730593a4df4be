#pragma once

#include "Rng.h"
#include "VoxelWorld.h"

namespace assetgen {

// Game-style trees standing on the block below (x, y, z).
class TreePlanter {
 public:
  static void Oak(VoxelWorld& world, int x, int y, int z, Rng& rng);
  static void Spruce(VoxelWorld& world, int x, int y, int z, Rng& rng);
  // Leaves only where there is air.
  static void Leaf(VoxelWorld& world, int x, int y, int z, Block leaves);
};

}  // namespace assetgen
