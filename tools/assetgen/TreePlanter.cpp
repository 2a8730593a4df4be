#include "TreePlanter.h"

#include <cstdlib>

namespace assetgen {

void TreePlanter::Leaf(VoxelWorld& world, int x, int y, int z, Block leaves) {
  if (world.InBounds(x, y, z) && world.Cell(x, y, z) == 0) world.SetBlock(x, y, z, leaves);
}

void TreePlanter::Oak(VoxelWorld& world, int x, int y, int z, Rng& rng) {
  int height = rng.Int(4, 6);
  for (int dy = 0; dy < height; ++dy) world.SetBlock(x, y + dy, z, Block::OakLog);
  int top = y + height;
  // Two wide layers, then two narrow ones, corners trimmed at random like the game's oaks.
  for (int dy = -2; dy <= 1; ++dy) {
    int r = dy <= -1 ? 2 : 1;
    for (int dz = -r; dz <= r; ++dz)
      for (int dx = -r; dx <= r; ++dx) {
        bool corner = std::abs(dx) == r && std::abs(dz) == r;
        if (corner && (dy == 1 || rng.Chance(0.5f))) continue;
        Leaf(world, x + dx, top + dy, z + dz, Block::OakLeaves);
      }
  }
  Leaf(world, x, top + 1, z, Block::OakLeaves);
}

void TreePlanter::Spruce(VoxelWorld& world, int x, int y, int z, Rng& rng) {
  int height = rng.Int(7, 10);
  for (int dy = 0; dy < height; ++dy) world.SetBlock(x, y + dy, z, Block::SpruceLog);
  int top = y + height;
  Leaf(world, x, top, z, Block::SpruceLeaves);
  Leaf(world, x, top + 1, z, Block::SpruceLeaves);
  // Alternating wide and narrow rings from the top down make the cone.
  int radius = 0;
  for (int ly = top - 1; ly >= y + 2; --ly) {
    int r = ((top - ly) % 2 == 1) ? radius + 1 : radius;
    if ((top - ly) % 2 == 0 && radius < 3) ++radius;
    for (int dz = -r; dz <= r; ++dz)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::abs(dx) + std::abs(dz) > r + (r > 1 ? 1 : 0)) continue;
        Leaf(world, x + dx, ly, z + dz, Block::SpruceLeaves);
      }
  }
}

}  // namespace assetgen
