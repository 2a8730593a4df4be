#include "BannerBuilder.h"

#include <cmath>

#include "MicroBrush.h"
#include "Noise.h"

namespace assetgen {

namespace {

bool TowerShape(float u, float v) {
  // A keep with three merlons and a gate, in the middle of the cloth.
  float x = (u - 0.5f) * 2, y = v;
  if (y < 0.24f || y > 0.62f) return false;
  if (std::fabs(x) > 0.42f) return false;
  if (y < 0.3f) {
    float cell = (x + 0.42f) / 0.84f * 5;
    if (static_cast<int>(cell) % 2 == 1) return false;
  }
  if (y > 0.5f && std::fabs(x) < 0.12f) return false;  // gate
  return true;
}

}  // namespace

Vec3 BannerBuilder::ClothColour(Heraldry arms, float u, float v, bool swallowTail, bool& inside) {
  float tail = swallowTail ? 0.1f * (1 - std::fabs(u - 0.5f) * 2) : 0.0f;
  inside = v <= 1 - tail;
  float border = std::min({u, 1 - u, v, 1 - tail - v});
  bool edge = border < 0.07f;
  float grain = 0.96f + 0.06f * Noise::Cell(static_cast<int>(u * 64), static_cast<int>(v * 64), 0, 31);
  switch (arms) {
    case Heraldry::VellmoorTower:
      if (edge) return Hex(0xE0B23C) * grain;
      if (TowerShape(u, v)) return Hex(0xEDEDE6) * grain;
      return Hex(0x2B3F8F) * grain;
    case Heraldry::BrankovarCross:
      if (edge) return Hex(0xE0B23C) * grain;
      if ((std::fabs(u - 0.5f) < 0.09f && v > 0.15f && v < 0.78f) || (std::fabs(v - 0.36f) < 0.07f && u > 0.2f && u < 0.8f))
        return Hex(0xF0C448) * grain;
      return Hex(0x9E1F27) * grain;
    case Heraldry::RoyalChevron: {
      if (edge) return Hex(0x9E1F27) * grain;
      float chevron = v - (0.35f + std::fabs(u - 0.5f) * 0.7f);
      if (chevron < 0.0f && chevron > -0.14f) return Hex(0xE0B23C) * grain;
      return Hex(0xF0EEE6) * grain;
    }
  }
  return Hex(0xFF00FF);
}

void BannerBuilder::WallBanner(VoxelWorld& world, int x, int top, int z, int facing, int blocksWide, int blocksHigh,
                               Heraldry arms) {
  MicroBrush b(world, x * 16 + 8, (top + 1) * 16, z * 16 + 8, facing);
  const int w = blocksWide * 16 - 4, h = blocksHigh * 16 - 2;
  const int x0 = -w / 2;
  b.Box(x0 - 2, -2, -7, x0 + w + 2, 0, -5, Hex(0x5A3C22));  // the hanging rod
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      bool inside;
      Vec3 c = ClothColour(arms, (static_cast<float>(px) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(py) + 0.5f) / static_cast<float>(h), true, inside);
      if (inside) b.Voxel(x0 + px, -3 - py, -7, c);
    }
}

void BannerBuilder::FlagPole(VoxelWorld& world, int x, int y, int z, int facing, int poleBlocks, Heraldry arms) {
  MicroBrush b(world, x * 16 + 8, y * 16, z * 16 + 8, facing);
  const int height = poleBlocks * 16;
  b.Box(-1, 0, -1, 1, height, 1, Hex(0x5A3C22));
  b.Box(-1, height, -1, 1, height + 2, 1, Hex(0xE0B23C));
  const int w = 28, h = 18;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      bool inside;
      // The cloth runs along the frame's x axis from the pole, with a slight ripple.
      Vec3 c = ClothColour(arms, (static_cast<float>(px) + 0.5f) / w, (static_cast<float>(py) + 0.5f) / h, false, inside);
      int ripple = static_cast<int>(std::lround(std::sin(static_cast<float>(px) * 0.45f) * 1.2f));
      b.Voxel(1 + px, height - 2 - py, ripple, c);
    }
}

}  // namespace assetgen
