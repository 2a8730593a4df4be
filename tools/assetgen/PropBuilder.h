#pragma once

#include "BrankovarItems.h"
#include "VoxelWorld.h"

namespace assetgen {

// Small block-sized things made of micro voxels. Positions are block cells; facing as in
// MicroBrush (0 = +z, 1 = +x, 2 = -z, 3 = -x).
class PropBuilder {
 public:
  // Standing on the floor of the cell; lights its surroundings.
  static void Torch(VoxelWorld& world, int x, int y, int z);
  // On the floor, or hanging from the ceiling of the cell on a chain.
  static void Lantern(VoxelWorld& world, int x, int y, int z, bool hanging);
  // A post with rails towards each neighbour cell that is also a fence or a solid block.
  static void Fence(VoxelWorld& world, int x, int y, int z, bool north, bool south, bool east, bool west);
  // A stair step of `material` rising towards `facing`.
  static void Stair(VoxelWorld& world, int x, int y, int z, Block material, int facing);
  static void Slab(VoxelWorld& world, int x, int y, int z, Block material, bool top);
  // A grid of iron bars filling the cell, flat across the axis given by `facing`.
  static void Bars(VoxelWorld& world, int x, int y, int z, int facing);
  // An item frame with an item, hung on the wall behind the cell (the wall is at -facing).
  static void ItemFrame(VoxelWorld& world, int x, int y, int z, int facing, ItemKind item);
  // An item hung straight on the wall behind the cell, at full block size.
  static void WallItem(VoxelWorld& world, int x, int y, int z, int facing, ItemKind item);
};

}  // namespace assetgen
