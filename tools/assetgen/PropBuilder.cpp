#include "PropBuilder.h"

#include "ItemSprites.h"
#include "MicroBrush.h"

namespace assetgen {

namespace {
MicroBrush CentredBrush(VoxelWorld& world, int x, int y, int z, int facing) {
  return MicroBrush(world, x * 16 + 8, y * 16, z * 16 + 8, facing);
}
}  // namespace

void PropBuilder::Torch(VoxelWorld& world, int x, int y, int z) {
  MicroBrush b = CentredBrush(world, x, y, z, 0);
  b.Box(-1, 0, -1, 1, 9, 1, Hex(0x6B4A2B));
  b.Box(-1, 8, -1, 1, 9, 1, Hex(0x3A2812));
  b.Box(-1, 9, -1, 1, 11, 1, Hex(0xFFD23F), 1.0f);
  b.Box(-1, 11, -1, 0, 12, 0, Hex(0xFFF4B0), 1.0f);
  b.Voxel(0, 11, 0, Hex(0xFF9A2E), 0.9f);
  world.SetProp(x, y, z, {PropKind::Torch});
}

void PropBuilder::Lantern(VoxelWorld& world, int x, int y, int z, bool hanging) {
  MicroBrush b = CentredBrush(world, x, y, z, 0);
  const int base = hanging ? 4 : 0;
  const Vec3 iron = Hex(0x3B3F47);
  b.Box(-3, base, -3, 3, base + 7, 3, Hex(0xFFC85A), 0.95f);
  // Dark iron corners, bottom and cap around the glowing body.
  for (int cx : {-3, 2})
    for (int cz : {-3, 2}) b.Box(cx, base, cz, cx + 1, base + 7, cz + 1, iron);
  b.Box(-3, base, -3, 3, base + 1, 3, iron);
  b.Box(-2, base + 7, -2, 2, base + 9, 2, iron);
  if (hanging) b.Box(-1, base + 9, 0, 1, 16, 1, Hex(0x2E3138));
  else b.Box(-1, base + 9, -1, 1, base + 10, 1, iron);
  world.SetProp(x, y, z, {PropKind::Lantern, Block::Air, 0, hanging});
}

void PropBuilder::Fence(VoxelWorld& world, int x, int y, int z, bool north, bool south, bool east, bool west) {
  MicroBrush b = CentredBrush(world, x, y, z, 0);
  b.MaterialBox(-2, 0, -2, 2, 16, 2, Block::OakPlanks);
  for (int rail : {6, 12}) {
    if (north) b.MaterialBox(-1, rail, -8, 1, rail + 3, -2, Block::OakPlanks);
    if (south) b.MaterialBox(-1, rail, 2, 1, rail + 3, 8, Block::OakPlanks);
    if (east) b.MaterialBox(2, rail, -1, 8, rail + 3, 1, Block::OakPlanks);
    if (west) b.MaterialBox(-8, rail, -1, -2, rail + 3, 1, Block::OakPlanks);
  }
  world.SetProp(x, y, z, {PropKind::Fence, Block::OakPlanks});
}

void PropBuilder::Stair(VoxelWorld& world, int x, int y, int z, Block material, int facing) {
  MicroBrush b = CentredBrush(world, x, y, z, facing);
  b.MaterialBox(-8, 0, -8, 8, 8, 8, material);
  b.MaterialBox(-8, 8, 0, 8, 16, 8, material);
  world.SetProp(x, y, z, {PropKind::Stair, material, static_cast<uint8_t>(facing & 3)});
}

void PropBuilder::Slab(VoxelWorld& world, int x, int y, int z, Block material, bool top) {
  MicroBrush b = CentredBrush(world, x, y, z, 0);
  b.MaterialBox(-8, top ? 8 : 0, -8, 8, top ? 16 : 8, 8, material);
  world.SetProp(x, y, z, {PropKind::Slab, material, 0, top});
}

void PropBuilder::Bars(VoxelWorld& world, int x, int y, int z, int facing) {
  MicroBrush b = CentredBrush(world, x, y, z, facing);
  const Vec3 iron = Hex(0x4A4E55), rust = Hex(0x5E4A3A);
  for (int bx = -7; bx < 8; bx += 4) b.Box(bx, 0, -1, bx + 2, 16, 1, iron);
  for (int by = 3; by < 16; by += 6) b.Box(-8, by, -1, 8, by + 2, 1, iron * 0.9f);
  b.Box(-7, 0, -1, -5, 2, 1, rust);
  b.Box(1, 0, -1, 3, 2, 1, rust);
  world.SetProp(x, y, z, {PropKind::Bars, Block::Air, static_cast<uint8_t>(facing & 3)});
}

void PropBuilder::ItemFrame(VoxelWorld& world, int x, int y, int z, int facing, ItemKind item) {
  MicroBrush b = CentredBrush(world, x, y, z, facing);
  // Local -z is the wall side of the cell.
  const Vec3 leather = Hex(0x8A5A36), wood = Hex(0x6E4526);
  b.Box(-6, 2, -8, 6, 14, -7, leather);
  for (int i = -6; i < 6; ++i) {
    b.Voxel(i, 2, -7, wood);
    b.Voxel(i, 13, -7, wood);
  }
  for (int j = 2; j < 14; ++j) {
    b.Voxel(-6, j, -7, wood);
    b.Voxel(5, j, -7, wood);
  }
  b.Sprite(ItemSprites::Sprite(item), MicroBrush::SpritePlane::Side, -8, 16, -6, 1);
  world.SetProp(x, y, z, {PropKind::ItemFrame, Block::Air, static_cast<uint8_t>(facing & 3)});
}

void PropBuilder::WallItem(VoxelWorld& world, int x, int y, int z, int facing, ItemKind item) {
  MicroBrush b = CentredBrush(world, x, y, z, facing);
  b.Sprite(ItemSprites::Sprite(item), MicroBrush::SpritePlane::Side, -8, 15, -8, 1);
}

}  // namespace assetgen
