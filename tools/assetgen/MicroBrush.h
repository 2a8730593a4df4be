#pragma once

#include <functional>

#include "Image.h"
#include "VoxelWorld.h"

namespace assetgen {

// Draws 1/16-block voxels in a local frame: x to the side, y up, z forward. `facing` turns the
// frame in quarter turns about y: 0 faces +z, 1 faces +x, 2 faces -z, 3 faces -x.
class MicroBrush {
 public:
  using Paint = std::function<Vec3(int x, int y, int z)>;

  // origin in micro units (block * 16 + sub-voxel).
  MicroBrush(VoxelWorld& world, int originX, int originY, int originZ, int facing);

  void Voxel(int x, int y, int z, const Vec3& colour, float emission = 0);
  void Material(int x, int y, int z, Block block);  // textured like a block
  void Erase(int x, int y, int z);
  // Half-open box [x0, x1) x [y0, y1) x [z0, z1).
  void Box(int x0, int y0, int z0, int x1, int y1, int z1, const Vec3& colour, float emission = 0);
  void Box(int x0, int y0, int z0, int x1, int y1, int z1, const Paint& paint);
  void MaterialBox(int x0, int y0, int z0, int x1, int y1, int z1, Block block);
  // Extrudes a sprite `thickness` voxels deep: pixel (u, v) lands at origin + u * uAxis - v * up,
  // where uAxis is +x (sideways) or +z (forward) of the frame.
  enum class SpritePlane { Side, Forward };
  void Sprite(const Image& sprite, SpritePlane plane, int x, int y, int z, int thickness = 1);

 private:
  void Put(int x, int y, int z, uint16_t value);

  VoxelWorld& _world;
  int _ox, _oy, _oz, _facing;
};

}  // namespace assetgen
