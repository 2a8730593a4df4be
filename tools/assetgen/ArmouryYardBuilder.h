#pragma once

#include "VoxelWorld.h"

namespace assetgen {

// The open-air armoury where the Brankovar equipment is on show: a paved yard with a weapon
// wall, armour stands in a row, helmets on pedestals, banners and lights.
class ArmouryYardBuilder {
 public:
  struct Layout {
    int x0, z0, x1, z1;  // paved area, inclusive
    int floorY;          // y of the paving
    int wallZ;           // the weapon wall runs along x at this z
    int standZ;          // armour stands
    int pedestalZ;       // helmets
  };

  static Layout DefaultLayout();
  static void Build(VoxelWorld& world, const Layout& layout);
};

}  // namespace assetgen
