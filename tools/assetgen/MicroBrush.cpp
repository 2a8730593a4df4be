#include "MicroBrush.h"

namespace assetgen {

MicroBrush::MicroBrush(VoxelWorld& world, int originX, int originY, int originZ, int facing)
    : _world(world), _ox(originX), _oy(originY), _oz(originZ), _facing(((facing % 4) + 4) % 4) {}

void MicroBrush::Put(int x, int y, int z, uint16_t value) {
  // Voxel [x, x+1) turned a quarter maps to [-x-1, -x): hence the -1 terms.
  int wx = x, wz = z;
  switch (_facing) {
    case 1: wx = z; wz = -1 - x; break;
    case 2: wx = -1 - x; wz = -1 - z; break;
    case 3: wx = -1 - z; wz = x; break;
    default: break;
  }
  _world.SetMicro(_ox + wx, _oy + y, _oz + wz, value);
}

void MicroBrush::Voxel(int x, int y, int z, const Vec3& colour, float emission) {
  Put(x, y, z, _world.PaletteIndex({colour, emission}));
}

void MicroBrush::Material(int x, int y, int z, Block block) { Put(x, y, z, static_cast<uint16_t>(block)); }

void MicroBrush::Erase(int x, int y, int z) { Put(x, y, z, 0); }

void MicroBrush::Box(int x0, int y0, int z0, int x1, int y1, int z1, const Vec3& colour, float emission) {
  uint16_t value = _world.PaletteIndex({colour, emission});
  for (int y = y0; y < y1; ++y)
    for (int z = z0; z < z1; ++z)
      for (int x = x0; x < x1; ++x) Put(x, y, z, value);
}

void MicroBrush::Box(int x0, int y0, int z0, int x1, int y1, int z1, const Paint& paint) {
  for (int y = y0; y < y1; ++y)
    for (int z = z0; z < z1; ++z)
      for (int x = x0; x < x1; ++x) Voxel(x, y, z, paint(x, y, z));
}

void MicroBrush::MaterialBox(int x0, int y0, int z0, int x1, int y1, int z1, Block block) {
  for (int y = y0; y < y1; ++y)
    for (int z = z0; z < z1; ++z)
      for (int x = x0; x < x1; ++x) Material(x, y, z, block);
}

void MicroBrush::Sprite(const Image& sprite, SpritePlane plane, int x, int y, int z, int thickness) {
  for (int v = 0; v < sprite.Height(); ++v)
    for (int u = 0; u < sprite.Width(); ++u) {
      Rgba c = sprite.Get(u, v);
      if (c.a < 128) continue;
      for (int k = 0; k < thickness; ++k) {
        if (plane == SpritePlane::Side) Voxel(x + u, y - v, z + k, ToVec3(c));
        else Voxel(x + k, y - v, z + u, ToVec3(c));
      }
    }
}

}  // namespace assetgen
