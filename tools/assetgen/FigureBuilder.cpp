#include "FigureBuilder.h"

#include "ItemSprites.h"
#include "MicroBrush.h"
#include "Noise.h"

namespace assetgen {

namespace {

// A little per-voxel variation keeps large plates from looking flat.
MicroBrush::Paint Plate(const Vec3& colour, uint32_t seed) {
  return [colour, seed](int x, int y, int z) {
    float n = Noise::Cell(x, y, z, seed);
    return colour * (0.95f + 0.08f * n);
  };
}

// Plates in horizontal bands, as arm and leg armour is made of overlapping lames.
MicroBrush::Paint Lames(const Vec3& colour, const Vec3& dark, int period) {
  return [colour, dark, period](int x, int y, int z) {
    (void)x;
    (void)z;
    int phase = ((y % period) + period) % period;
    return phase == 0 ? dark : colour * (phase == period - 1 ? 1.08f : 1.0f);
  };
}

void Legs(MicroBrush& b, const ArmourStyle& s, int lift) {
  for (int side = 0; side < 2; ++side) {
    int x0 = side == 0 ? -5 : 0, x1 = side == 0 ? 0 : 5;
    b.Box(x0, lift + 4, -3, x1, lift + 12, 3, Lames(s.plate, s.plateDark, 3));
    b.Box(x0, lift + 0, -3, x1, lift + 4, 4, s.plateDark);               // sabatons, toes forward
    b.Box(x0, lift + 3, -3, x1, lift + 4, 4, s.trim);
    b.Box(x0 + 1, lift + 6, 3, x1 - 1, lift + 8, 4, s.plate * 1.15f);    // knee cop
  }
}

void Torso(MicroBrush& b, const ArmourStyle& s, int lift, bool tabard) {
  b.Box(-5, lift + 12, -3, 5, lift + 24, 3, Plate(s.plate, 11));
  b.Box(-5, lift + 12, -3, 5, lift + 13, 4, s.plateDark);  // belt
  b.Box(-1, lift + 12, 3, 1, lift + 13, 4, s.trim);        // buckle
  if (tabard) {
    b.Box(-3, lift + 5, 3, 3, lift + 22, 4, s.cloth);
    b.Box(-3, lift + 5, 3, 3, lift + 6, 4, s.trim);
    b.Box(-1, lift + 14, 4, 1, lift + 21, 5, s.trim);      // emblem: a cross
    b.Box(-3, lift + 18, 4, 3, lift + 20, 5, s.trim);
    b.Box(-3, lift + 15, -4, 3, lift + 22, -3, s.cloth);   // back panel
  } else {
    b.Box(-4, lift + 22, 3, 4, lift + 23, 4, s.trim);
  }
  b.Box(-3, lift + 23, -2, 3, lift + 25, 3, s.plateDark);  // gorget
}

void Arms(MicroBrush& b, const ArmourStyle& s, int lift, bool gauntlets) {
  for (int side = 0; side < 2; ++side) {
    int x0 = side == 0 ? -9 : 5, x1 = side == 0 ? -5 : 9;
    b.Box(x0, lift + (gauntlets ? 15 : 16), -2, x1, lift + 21, 2, Lames(s.plate, s.plateDark, 3));
    if (gauntlets) b.Box(x0, lift + 12, -2, x1, lift + 15, 2, s.plateDark);
    int p0 = side == 0 ? -10 : 4, p1 = side == 0 ? -4 : 10;
    b.Box(p0, lift + 20, -3, p1, lift + 25, 3, Plate(s.plate * 1.04f, 12));  // pauldron
    b.Box(p0, lift + 20, -3, p1, lift + 21, 3, s.trim);
  }
}

// Helmet whose lowest row is at local y = base.
void Helm(MicroBrush& b, const ArmourStyle& s, int base) {
  const Vec3 slit = Hex(0x15171B);
  b.Box(-5, base, -5, 5, base + 10, 5, Plate(s.plate, 13));
  switch (s.helmet) {
    case HelmetShape::GreatHelm:
      b.Box(-4, base + 5, 4, 4, base + 6, 5, slit);              // eye slit
      for (int x = -3; x < 3; x += 2) b.Box(x, base + 2, 4, x + 1, base + 3, 5, slit);
      b.Box(-1, base, 5, 1, base + 10, 6, s.trim);                // crest down the face
      b.Box(-1, base + 10, -5, 1, base + 11, 6, s.trim);          // and over the top
      b.Box(-5, base, -5, 5, base + 1, 5, s.plateDark);
      break;
    case HelmetShape::Bascinet:
      b.Box(-4, base + 10, -4, 4, base + 12, 4, Plate(s.plate, 14));
      b.Box(-2, base + 12, -2, 2, base + 13, 2, s.plate);
      b.Box(-3, base + 2, 5, 3, base + 7, 7, s.plate * 1.06f);   // pointed visor
      b.Box(-2, base + 5, 7, 2, base + 6, 8, s.plate * 1.06f);
      b.Box(-3, base + 5, 7, 3, base + 6, 7 + 0, s.plate);
      for (int x = -2; x < 3; x += 2) b.Box(x, base + 3, 7, x + 1, base + 4, 8, slit);
      b.Box(-3, base + 6, 6, 3, base + 7, 7, slit);
      b.Box(-5, base, -5, 5, base + 1, 5, s.trim);
      break;
    case HelmetShape::Crowned: {
      const Vec3 skin = Hex(0xC89068), eye = Hex(0x2A3A66);
      b.Box(-3, base + 1, 4, 3, base + 7, 5, skin);               // open face
      b.Box(-3, base + 5, 4, -1, base + 6, 5, eye);
      b.Box(1, base + 5, 4, 3, base + 6, 5, eye);
      b.Box(-2, base + 2, 4, 2, base + 3, 5, skin * 0.8f);
      b.Box(-5, base + 9, -5, 5, base + 11, 5, s.trim);           // crown band
      for (int x = -5; x < 5; x += 3) {
        b.Box(x, base + 11, -5, x + 1, base + 13, -4, s.trim);
        b.Box(x, base + 11, 4, x + 1, base + 13, 5, s.trim);
      }
      b.Box(-1, base + 9, 5, 1, base + 10, 6, Hex(0xC0283A));    // a ruby in front
      break;
    }
    case HelmetShape::Kettle:
      b.Box(-7, base + 6, -7, 7, base + 7, 7, s.plateDark);       // wide brim
      b.Box(-4, base + 10, -4, 4, base + 11, 4, s.plate);
      b.Box(-4, base + 2, 4, 4, base + 5, 5, slit);               // shadowed face under the brim
      b.Box(-3, base + 1, 4, 3, base + 2, 5, s.plateDark);
      break;
  }
  if (s.plume) {
    b.Box(-1, base + 10, -2, 1, base + 15, 2, s.plumeColour);
    b.Box(-1, base + 13, -6, 1, base + 16, -2, s.plumeColour * 0.9f);
    b.Box(-1, base + 11, -7, 1, base + 13, -5, s.plumeColour * 0.8f);
  }
}

void HeldItem(MicroBrush& b, ItemKind kind, int lift) {
  // Held out to the side, blade up: the sprite's grip sits in the hand and its face looks forward.
  b.Sprite(ItemSprites::Sprite(kind), MicroBrush::SpritePlane::Side, 3, lift + 25, 0, 2);
}

void Shield(MicroBrush& b, int lift) {
  b.Sprite(ItemSprites::Sprite(ItemKind::Shield), MicroBrush::SpritePlane::Side, -14, lift + 23, 4, 2);
}

}  // namespace

void FigureBuilder::Knight(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style,
                           std::optional<ItemKind> mainHand, bool shield) {
  MicroBrush b(world, bx * 16 + 8, by * 16, bz * 16 + 8, facing);
  Legs(b, style, 0);
  Torso(b, style, 0, true);
  Arms(b, style, 0, true);
  Helm(b, style, 24);
  if (mainHand) HeldItem(b, *mainHand, 0);
  if (shield) Shield(b, 0);
}

void FigureBuilder::ArmourStand(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style,
                                std::optional<ItemKind> held) {
  MicroBrush b(world, bx * 16 + 8, by * 16, bz * 16 + 8, facing);
  b.MaterialBox(-7, 0, -7, 7, 2, 7, Block::PolishedAndesite);
  b.MaterialBox(-1, 2, -1, 1, 12, 1, Block::OakPlanks);  // the stand's pole between the legs
  const int lift = 2;
  Legs(b, style, lift);
  Torso(b, style, lift, false);
  Arms(b, style, lift, false);
  for (int side = 0; side < 2; ++side) {
    int x0 = side == 0 ? -8 : 6;
    b.MaterialBox(x0, lift + 10, -1, x0 + 2, lift + 16, 1, Block::OakPlanks);  // wooden arms
  }
  Helm(b, style, lift + 24);
  if (held) HeldItem(b, *held, lift - 2);
}

void FigureBuilder::Helmet(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style) {
  MicroBrush b(world, bx * 16 + 8, by * 16, bz * 16 + 8, facing);
  Helm(b, style, 0);
}

}  // namespace assetgen
