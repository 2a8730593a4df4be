#pragma once

#include <cstdint>
#include <vector>

#include "VoxelWorld.h"

namespace assetgen {

// For each cell of a VoxelWorld, how far it is from the nearest cell holding anything but air
// (cells of micro voxels count), in whole cells along the farthest axis, up to kMost: every cell
// less than Clear() away from a cell is air, so a ray can cross that cube in one jump.
class EmptySpace {
 public:
  static constexpr int kMost = 16;

  explicit EmptySpace(const VoxelWorld& world);

  // 0 for a cell that holds something.
  int Clear(int x, int y, int z) const { return _clear[_world.Index(x, y, z)]; }

 private:
  const VoxelWorld& _world;
  std::vector<uint8_t> _clear;
};

}  // namespace assetgen
