#pragma once

#include "Rng.h"
#include "VoxelWorld.h"

namespace assetgen {

// Village pieces: timber-framed and plank houses with stair roofs, a well, a market stall and
// a field of wheat. `base` is the y of the floor (the ground's top block).
class VillageBuilder {
 public:
  VillageBuilder(VoxelWorld& world, uint64_t seed);

  // Footprint [x0, x0 + width) x [z0, z0 + depth), door on the +z side when doorSouth, else -z.
  void House(int x0, int z0, int width, int depth, int base, bool timbered, bool doorSouth);
  void Well(int cx, int cz, int base);
  void MarketStall(int x0, int z0, int base, Block awning);
  void Field(int x0, int z0, int width, int depth, int base);

 private:
  VoxelWorld& _world;
  Rng _rng;
};

}  // namespace assetgen
