#pragma once

#include "VoxelWorld.h"

namespace assetgen {

enum class Heraldry {
  VellmoorTower,   // blue field, gold border, white tower
  BrankovarCross,  // crimson field, gold border and cross
  RoyalChevron     // white field, gold chevron, crimson border
};

// Cloth banners one micro voxel thick, hung flat against a wall or flown from a pole.
class BannerBuilder {
 public:
  // Hangs from the top of cell (x, top, z) downwards over `blocksHigh` cells, `blocksWide` cells
  // wide centred on the cell, lying against the wall behind it (the wall is at -facing).
  static void WallBanner(VoxelWorld& world, int x, int top, int z, int facing, int blocksWide, int blocksHigh,
                         Heraldry arms);
  // A pole standing on the floor of the cell with a flag at its top, flying towards +x of facing.
  static void FlagPole(VoxelWorld& world, int x, int y, int z, int facing, int poleBlocks, Heraldry arms);
  // Colour of the arms at (u, v) in 0..1 across and down the cloth; `inside` is false where a
  // swallow-tailed cloth is cut away.
  static Vec3 ClothColour(Heraldry arms, float u, float v, bool swallowTail, bool& inside);
};

}  // namespace assetgen
