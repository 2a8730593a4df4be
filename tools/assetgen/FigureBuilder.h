#pragma once

#include <optional>

#include "ArmourStyle.h"
#include "BrankovarItems.h"
#include "VoxelWorld.h"

namespace assetgen {

// Humanoid figures in the game's proportions (a 32-voxel-tall body, one voxel per skin pixel)
// built from micro voxels: armoured knights, armour stands and lone helmets. Positions are the
// block a figure stands in; facing as in MicroBrush.
class FigureBuilder {
 public:
  static void Knight(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style,
                     std::optional<ItemKind> mainHand, bool shield);
  static void ArmourStand(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style,
                          std::optional<ItemKind> held);
  // A helmet resting on the top face of the block below (bx, by, bz).
  static void Helmet(VoxelWorld& world, int bx, int by, int bz, int facing, const ArmourStyle& style);
};

}  // namespace assetgen
