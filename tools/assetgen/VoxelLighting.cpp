#include "VoxelLighting.h"

#include <vector>

namespace assetgen {

namespace {

struct Grid {
  const VoxelWorld& world;
  std::vector<uint8_t> opaque;  // 1: stops light
  std::vector<uint8_t> damp;    // extra loss when light passes (leaves, water)

  explicit Grid(const VoxelWorld& w)
      : world(w), opaque(static_cast<size_t>(w.SizeX()) * static_cast<size_t>(w.SizeY()) * static_cast<size_t>(w.SizeZ())),
        damp(opaque.size()) {
    for (int y = 0; y < w.SizeY(); ++y)
      for (int z = 0; z < w.SizeZ(); ++z)
        for (int x = 0; x < w.SizeX(); ++x) {
          size_t i = w.Index(x, y, z);
          uint16_t c = w.Cell(x, y, z);
          if (c & VoxelWorld::kMicroFlag) continue;
          Block b = static_cast<Block>(c);
          opaque[i] = InfoOf(b).opaque ? 1 : 0;
          damp[i] = (b == Block::OakLeaves || b == Block::SpruceLeaves || b == Block::Water) ? 1 : 0;
        }
  }
};

void Spread(const Grid& grid, std::vector<uint8_t>& level, std::vector<size_t> queue) {
  const VoxelWorld& w = grid.world;
  const size_t sx = static_cast<size_t>(w.SizeX()), sz = static_cast<size_t>(w.SizeZ());
  const size_t layer = sx * sz;
  for (size_t head = 0; head < queue.size(); ++head) {
    size_t i = queue[head];
    uint8_t l = level[i];
    if (l <= 1) continue;
    size_t x = i % sx, z = (i / sx) % sz, y = i / layer;
    size_t neighbours[6];
    int n = 0;
    if (x > 0) neighbours[n++] = i - 1;
    if (x + 1 < sx) neighbours[n++] = i + 1;
    if (z > 0) neighbours[n++] = i - sx;
    if (z + 1 < sz) neighbours[n++] = i + sx;
    if (y > 0) neighbours[n++] = i - layer;
    if (y + 1 < static_cast<size_t>(w.SizeY())) neighbours[n++] = i + layer;
    for (int k = 0; k < n; ++k) {
      size_t j = neighbours[k];
      if (grid.opaque[j]) continue;
      int next = static_cast<int>(l) - 1 - grid.damp[j];
      if (next > static_cast<int>(level[j])) {
        level[j] = static_cast<uint8_t>(next);
        queue.push_back(j);
      }
    }
  }
}

}  // namespace

void VoxelLighting::Compute(VoxelWorld& world) {
  Grid grid(world);
  const size_t count = grid.opaque.size();
  std::vector<uint8_t> sky(count, 0), block(count, 0);
  std::vector<size_t> skyQueue, blockQueue;

  for (int z = 0; z < world.SizeZ(); ++z)
    for (int x = 0; x < world.SizeX(); ++x) {
      int l = 15;
      for (int y = world.SizeY() - 1; y >= 0 && l > 0; --y) {
        size_t i = world.Index(x, y, z);
        if (grid.opaque[i]) break;
        l -= grid.damp[i];
        sky[i] = static_cast<uint8_t>(l);
        skyQueue.push_back(i);
      }
    }

  for (int y = 0; y < world.SizeY(); ++y)
    for (int z = 0; z < world.SizeZ(); ++z)
      for (int x = 0; x < world.SizeX(); ++x) {
        uint16_t c = world.Cell(x, y, z);
        uint8_t e = (c & VoxelWorld::kMicroFlag) ? world.MicroEmission(c) : InfoOf(static_cast<Block>(c)).emission;
        if (e == 0) continue;
        size_t i = world.Index(x, y, z);
        block[i] = e;
        blockQueue.push_back(i);
      }

  Spread(grid, sky, std::move(skyQueue));
  Spread(grid, block, std::move(blockQueue));
  for (size_t i = 0; i < count; ++i) world.SetLight(i, sky[i], block[i]);
}

}  // namespace assetgen
