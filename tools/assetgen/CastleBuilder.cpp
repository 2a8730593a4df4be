#include "CastleBuilder.h"

#include <cmath>
#include <cstdlib>

#include "PropBuilder.h"

namespace assetgen {

CastleBuilder::CastleBuilder(VoxelWorld& world, uint64_t seed) : _world(world), _rng(seed) {}

Block CastleBuilder::Stone() {
  float r = _rng.Unit();
  if (r < 0.12f) return Block::MossyStoneBricks;
  if (r < 0.18f) return Block::Cobblestone;
  return Block::StoneBricks;
}

void CastleBuilder::Merlons(int x0, int z0, int x1, int z1, int y) {
  int length = std::max(std::abs(x1 - x0), std::abs(z1 - z0));
  int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0), dz = z1 > z0 ? 1 : (z1 < z0 ? -1 : 0);
  for (int i = 0; i <= length; ++i)
    if (i % 2 == 0) _world.SetBlock(x0 + dx * i, y, z0 + dz * i, Stone());
}

void CastleBuilder::Wall(int x0, int z0, int x1, int z1, int base, int height, int thickness, int outward) {
  const bool alongX = z0 == z1;
  const int length = alongX ? std::abs(x1 - x0) : std::abs(z1 - z0);
  const int start = alongX ? std::min(x0, x1) : std::min(z0, z1);
  const int line = alongX ? z0 : x0;
  for (int i = 0; i <= length; ++i)
    for (int k = 0; k < thickness; ++k) {
      int across = line - outward * k;  // k = 0 is the outer face
      for (int y = base; y < base + height; ++y) {
        int x = alongX ? start + i : across, z = alongX ? across : start + i;
        // Arrow slits in the outer face.
        bool slit = k == 0 && (i % 8 == 4) && (y == base + height - 4 || y == base + height - 5);
        _world.SetBlock(x, y, z, slit ? Block::Air : Stone());
      }
      // A darker plinth where the wall meets the ground.
      int x = alongX ? start + i : across, z = alongX ? across : start + i;
      if (k == 0) _world.SetBlock(x, base, z, Block::Cobblestone);
    }
  // Merlons on the outer edge; the rest of the top is the walkway.
  if (alongX) Merlons(start, line, start + length, line, base + height);
  else Merlons(line, start, line, start + length, base + height);
  // A band of polished stone two thirds up breaks the tall face.
  int band = base + height * 2 / 3;
  for (int i = 0; i <= length; ++i) {
    int x = alongX ? start + i : line, z = alongX ? line : start + i;
    if (_world.GetBlock(x, band, z) != Block::Air) _world.SetBlock(x, band, z, Block::PolishedAndesite);
  }
}

void CastleBuilder::RoundTower(int cx, int cz, int base, int radius, int height, bool roof, Heraldry flag) {
  const float r = static_cast<float>(radius) + 0.5f;
  for (int dz = -radius - 1; dz <= radius + 1; ++dz)
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      float d = std::sqrt(static_cast<float>(dx * dx + dz * dz));
      if (d <= r) {
        for (int y = base; y < base + height; ++y) _world.SetBlock(cx + dx, y, cz + dz, Stone());
        _world.SetBlock(cx + dx, base, cz + dz, Block::Cobblestone);
      }
      // A corbelled ring of merlons, one block wider than the shaft.
      if (d <= r + 1 && d > r - 0.5f) {
        _world.SetBlock(cx + dx, base + height - 1, cz + dz, Block::StoneBricks);
        if (((dx + dz) & 1) == 0 && !roof) _world.SetBlock(cx + dx, base + height, cz + dz, Stone());
      }
    }
  // Slit windows on four sides at two heights.
  for (int level : {height / 3, height * 2 / 3})
    for (int side = 0; side < 4; ++side) {
      int wx = side == 0 ? radius : side == 1 ? -radius : 0, wz = side == 2 ? radius : side == 3 ? -radius : 0;
      _world.SetBlock(cx + wx, base + level, cz + wz, Block::Air);
      _world.SetBlock(cx + wx, base + level + 1, cz + wz, Block::Air);
    }
  int top = base + height;
  if (roof) {
    // Cone of slate in shrinking rings.
    int layers = radius * 2 + 3;
    for (int i = 0; i < layers; ++i) {
      float rr = (r + 1.2f) * (1 - static_cast<float>(i) / static_cast<float>(layers));
      for (int dz = -radius - 2; dz <= radius + 2; ++dz)
        for (int dx = -radius - 2; dx <= radius + 2; ++dx)
          if (std::sqrt(static_cast<float>(dx * dx + dz * dz)) <= rr)
            _world.SetBlock(cx + dx, top + i, cz + dz, Block::SlateRoof);
    }
    BannerBuilder::FlagPole(_world, cx, top + layers, cz, 0, 3, flag);
  } else {
    BannerBuilder::FlagPole(_world, cx, top, cz, 0, 4, flag);
    PropBuilder::Torch(_world, cx + radius, top + 1, cz);
    PropBuilder::Torch(_world, cx - radius, top + 1, cz);
  }
}

void CastleBuilder::SquareTower(int x0, int z0, int x1, int z1, int base, int height) {
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      for (int y = base; y < base + height; ++y) _world.SetBlock(x, y, z, Stone());
      _world.SetBlock(x, base, z, Block::Cobblestone);
    }
  // Overhanging crown with merlons.
  for (int z = z0 - 1; z <= z1 + 1; ++z)
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      bool edge = x == x0 - 1 || x == x1 + 1 || z == z0 - 1 || z == z1 + 1;
      if (!edge) continue;
      _world.SetBlock(x, base + height - 1, z, Block::StoneBricks);
      if (((x + z) & 1) == 0) _world.SetBlock(x, base + height, z, Stone());
    }
  for (int level : {height / 3, height * 2 / 3}) {
    int mx = (x0 + x1) / 2, mz = (z0 + z1) / 2;
    for (int y = base + level; y < base + level + 2; ++y) {
      _world.SetBlock(mx, y, z0, Block::Air);
      _world.SetBlock(mx, y, z1, Block::Air);
      _world.SetBlock(x0, y, mz, Block::Air);
      _world.SetBlock(x1, y, mz, Block::Air);
    }
  }
}

void CastleBuilder::Gatehouse(int cx, int wallZ, int base, int wallHeight) {
  const int front = wallZ + 2;
  const int height = wallHeight + 5;
  SquareTower(cx - 9, wallZ - 4, cx - 3, front, base, height);
  SquareTower(cx + 3, wallZ - 4, cx + 9, front, base, height);
  // The block over the gate joining both towers.
  for (int z = wallZ - 4; z <= front; ++z)
    for (int x = cx - 2; x <= cx + 2; ++x)
      for (int y = base + 7; y < base + wallHeight + 2; ++y) _world.SetBlock(x, y, z, Stone());
  for (int x = cx - 3; x <= cx + 3; ++x)
    if (((x + front) & 1) == 0) _world.SetBlock(x, base + wallHeight + 2, front, Stone());
  // The passage through it, with a rounded top.
  for (int z = wallZ - 5; z <= front; ++z)
    for (int x = cx - 2; x <= cx + 2; ++x)
      for (int y = base; y < base + 7; ++y) {
        bool corner = std::abs(x - cx) == 2 && y == base + 6;
        if (!corner) _world.SetBlock(x, y, z, Block::Air);
      }
  for (int z = wallZ - 5; z <= front; ++z)
    for (int x = cx - 2; x <= cx + 2; ++x) _world.SetBlock(x, base - 1, z, Block::Cobblestone);
  // Portcullis, raised to leave a passage of three blocks.
  for (int x = cx - 2; x <= cx + 2; ++x)
    for (int y = base + 3; y < base + 7; ++y)
      if (!(std::abs(x - cx) == 2 && y == base + 6)) PropBuilder::Bars(_world, x, y, front - 1, 0);
  // Banners of Vellmoor on both towers, lanterns by the gate.
  BannerBuilder::WallBanner(_world, cx - 6, base + height - 3, front + 1, 0, 3, 7, Heraldry::VellmoorTower);
  BannerBuilder::WallBanner(_world, cx + 6, base + height - 3, front + 1, 0, 3, 7, Heraldry::VellmoorTower);
  PropBuilder::Lantern(_world, cx - 3, base + 6, front + 1, true);
  PropBuilder::Lantern(_world, cx + 3, base + 6, front + 1, true);
  _world.SetBlock(cx - 3, base + 7, front + 1, Block::StoneBricks);
  _world.SetBlock(cx + 3, base + 7, front + 1, Block::StoneBricks);
}

void CastleBuilder::Keep(int x0, int z0, int x1, int z1, int base, int height) {
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      bool shell = x == x0 || x == x1 || z == z0 || z == z1;
      for (int y = base; y < base + height; ++y)
        if (shell || y == base + height - 1) _world.SetBlock(x, y, z, Stone());
      _world.SetBlock(x, base, z, Block::Cobblestone);
    }
  // Floors every six blocks show as a band of polished stone.
  for (int y = base + 6; y < base + height - 2; y += 6)
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        if (x == x0 || x == x1 || z == z0 || z == z1) _world.SetBlock(x, y, z, Block::PolishedAndesite);
  // Windows of glass, two high, along every face.
  for (int y = base + 8; y < base + height - 4; y += 6) {
    for (int x = x0 + 2; x <= x1 - 2; x += 3) {
      for (int dy = 0; dy < 2; ++dy) {
        _world.SetBlock(x, y + dy, z0, Block::Glass);
        _world.SetBlock(x, y + dy, z1, Block::Glass);
      }
    }
    for (int z = z0 + 2; z <= z1 - 2; z += 3)
      for (int dy = 0; dy < 2; ++dy) {
        _world.SetBlock(x0, y + dy, z, Block::Glass);
        _world.SetBlock(x1, y + dy, z, Block::Glass);
      }
  }
  // Warm light inside so the windows glow at night.
  for (int y = base + 8; y < base + height - 4; y += 6)
    for (int x = x0 + 3; x <= x1 - 3; x += 5)
      for (int z = z0 + 3; z <= z1 - 3; z += 5) _world.SetBlock(x, y + 2, z, Block::Glowstone);
  // Crown: overhang with merlons, corner turrets.
  int top = base + height;
  for (int z = z0 - 1; z <= z1 + 1; ++z)
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      bool edge = x == x0 - 1 || x == x1 + 1 || z == z0 - 1 || z == z1 + 1;
      if (!edge) continue;
      _world.SetBlock(x, top - 1, z, Block::StoneBricks);
      if (((x + z) & 1) == 0) _world.SetBlock(x, top, z, Stone());
    }
  const int cornersX[2] = {x0 - 1, x1 - 2}, cornersZ[2] = {z0 - 1, z1 - 2};
  for (int cxI : cornersX)
    for (int czI : cornersZ) {
      for (int z = czI; z < czI + 4; ++z)
        for (int x = cxI; x < cxI + 4; ++x)
          for (int y = top - 4; y < top + 5; ++y) _world.SetBlock(x, y, z, Stone());
      for (int z = czI - 1; z < czI + 5; ++z)
        for (int x = cxI - 1; x < cxI + 5; ++x)
          for (int y = top + 5; y < top + 8; ++y) {
            float d = std::sqrt(static_cast<float>((2 * x - 2 * cxI - 3) * (2 * x - 2 * cxI - 3) +
                                                   (2 * z - 2 * czI - 3) * (2 * z - 2 * czI - 3))) / 2;
            if (d <= 3.2f - static_cast<float>(y - top - 5)) _world.SetBlock(x, y, z, Block::SlateRoof);
          }
    }
  // Door and banners on the south face.
  int mx = (x0 + x1) / 2;
  for (int x = mx - 1; x <= mx + 1; ++x)
    for (int y = base + 1; y < base + 5; ++y) _world.SetBlock(x, y, z1, Block::DarkOakPlanks);
  for (int x = mx - 2; x <= mx + 2; ++x) _world.SetBlock(x, base + 5, z1, Block::PolishedAndesite);
  _world.SetBlock(mx, base + 6, z1, Block::GoldBlock);
  BannerBuilder::WallBanner(_world, mx - 5, base + 17, z1 + 1, 0, 3, 9, Heraldry::VellmoorTower);
  BannerBuilder::WallBanner(_world, mx + 5, base + 17, z1 + 1, 0, 3, 9, Heraldry::VellmoorTower);
  BannerBuilder::WallBanner(_world, mx, base + 22, z1 + 1, 0, 3, 5, Heraldry::RoyalChevron);
  PropBuilder::Lantern(_world, mx - 2, base + 4, z1 + 1, true);
  PropBuilder::Lantern(_world, mx + 2, base + 4, z1 + 1, true);
  _world.SetBlock(mx - 2, base + 5, z1 + 1, Block::StoneBricks);
  _world.SetBlock(mx + 2, base + 5, z1 + 1, Block::StoneBricks);
  BannerBuilder::FlagPole(_world, mx, top, (z0 + z1) / 2, 0, 6, Heraldry::VellmoorTower);
}

void CastleBuilder::WallTorches(int x0, int z0, int x1, int z1, int y, int spacing) {
  int length = std::max(std::abs(x1 - x0), std::abs(z1 - z0));
  int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0), dz = z1 > z0 ? 1 : (z1 < z0 ? -1 : 0);
  for (int i = spacing / 2; i <= length; i += spacing) {
    int x = x0 + dx * i, z = z0 + dz * i;
    if (_world.Cell(x, y, z) == 0 && _world.GetBlock(x, y - 1, z) != Block::Air) PropBuilder::Torch(_world, x, y, z);
  }
}

}  // namespace assetgen
