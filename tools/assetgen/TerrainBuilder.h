#pragma once

#include <functional>

#include "VoxelWorld.h"

namespace assetgen {

// Fills the world's columns from a height field: grass over dirt over stone, sand at the shore,
// snow on peaks and water up to the water level.
class TerrainBuilder {
 public:
  struct Column {
    int height;        // y of the top solid block
    Block surface;     // top block (Grass, Sand, Path, Gravel, Stone, Snow...)
  };

  static void Fill(VoxelWorld& world, const std::function<Column(int x, int z)>& column, int waterLevel);
};

}  // namespace assetgen
