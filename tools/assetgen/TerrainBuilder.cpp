#include "TerrainBuilder.h"

namespace assetgen {

void TerrainBuilder::Fill(VoxelWorld& world, const std::function<Column(int, int)>& column, int waterLevel) {
  for (int z = 0; z < world.SizeZ(); ++z)
    for (int x = 0; x < world.SizeX(); ++x) {
      Column c = column(x, z);
      int top = std::min(c.height, world.SizeY() - 1);
      for (int y = 0; y <= top; ++y) {
        Block b = Block::Stone;
        if (y == top) b = c.surface;
        else if (y >= top - 3 && c.surface != Block::Stone && c.surface != Block::Snow)
          b = (c.surface == Block::Sand || c.surface == Block::Gravel) ? c.surface : Block::Dirt;
        world.SetBlock(x, y, z, b);
      }
      for (int y = top + 1; y <= waterLevel; ++y) world.SetBlock(x, y, z, Block::Water);
    }
}

}  // namespace assetgen
