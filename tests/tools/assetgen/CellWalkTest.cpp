// The ray walk that jumps over air against the plain cell-by-cell walk: on a small world with
// blocks, a micro-voxel cell and long stretches of air, both must visit the same filled cells with
// bit-identical entry times and faces, for rays that cross several empty cubes, graze edges and
// corners, run along an axis, or start inside and outside the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CellWalk.h"
#include "EmptySpace.h"
#include "Rng.h"
#include "VoxelWorld.h"

namespace {

using assetgen::Block;
using assetgen::EmptySpace;
using assetgen::Normalize;
using assetgen::Vec3;
using assetgen::VoxelWorld;

struct Visit {
  int x, y, z;
  uint32_t tBits;
  int axis;
  bool operator==(const Visit&) const = default;
};

std::string Describe(const std::vector<Visit>& visits) {
  std::string s;
  for (const Visit& v : visits)
    s += "(" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + " t=" +
         std::to_string(std::bit_cast<float>(v.tBits)) + " axis " + std::to_string(v.axis) + ") ";
  return s;
}

// A world of 40 x 24 x 40: a floor, a lone block far from everything, a wall, a pillar, a cell
// of micro voxels and two blocks touching only at an edge.
VoxelWorld Fixture() {
  VoxelWorld world(40, 24, 40);
  world.FillBox(0, 0, 0, 39, 0, 39, Block::Stone);
  world.SetBlock(20, 12, 20, Block::OakPlanks);
  world.FillBox(4, 1, 30, 12, 6, 30, Block::Cobblestone);
  world.FillBox(32, 1, 8, 32, 20, 8, Block::OakLog);
  world.SetMicro(16 * 8 + 5, 16 * 16 + 3, 16 * 24 + 7, 1);
  world.SetBlock(26, 9, 14, Block::OakPlanks);
  world.SetBlock(27, 10, 14, Block::OakPlanks);
  return world;
}

// Every filled cell the ray passes, in order (the walk is never stopped early).
std::vector<Visit> FilledCells(const VoxelWorld& world, const EmptySpace* space, Vec3 o, Vec3 d, float maxT) {
  const int size[3] = {world.SizeX(), world.SizeY(), world.SizeZ()};
  std::vector<Visit> visits;
  assetgen::WalkCells(o, d, maxT, size, space, [&](const int* c, float t, int axis) {
    if (world.Cell(c[0], c[1], c[2]) != 0) visits.push_back({c[0], c[1], c[2], std::bit_cast<uint32_t>(t), axis});
    return false;
  });
  return visits;
}

TEST(CellWalkTest, JumpsOverAirVisitingWhatTheCellByCellWalkVisits) {
  const VoxelWorld world = Fixture();
  const EmptySpace space(world);
  struct Ray {
    const char* what;
    Vec3 o, d;
    float maxT;
  };
  const std::vector<Ray> rays = {
      {"down from the sky through several empty cubes onto the lone block", {20.5f, 23.5f, 20.5f}, {0, -1, 0}, 100},
      {"slanted from outside the world across empty cubes onto the floor", {-10, 30, -10}, Normalize({1, -0.9f, 0.8f}), 200},
      {"along the floor's top edge plane exactly", {0.5f, 1, 0.5f}, Normalize({1, 0, 1}), 100},
      {"through the edge shared by the two touching blocks", {26, 20, 10}, Normalize({1, -10, 4}), 100},
      {"exactly through a cube corner of the lone block", {8, 0.5f, 8}, Normalize({12, 11.5f, 12}), 100},
      {"diagonal through integer corners", {1, 1, 1}, Normalize({1, 1, 1}), 100},
      {"along the x axis into the wall's end", {-5, 3.5f, 30.5f}, {1, 0, 0}, 100},
      {"along the z axis through the micro cell", {8.3f, 16.2f, 0}, {0, 0, 1}, 100},
      {"into the pillar's side at a grazing angle", {0.1f, 10.5f, 8.0001f}, Normalize({1, 0.001f, 0.00001f}), 100},
      {"stopping short in the air", {20.5f, 23.5f, 20.5f}, {0, -1, 0}, 5},
      {"starting inside the wall", {8.5f, 3.5f, 30.5f}, Normalize({0.3f, 0.2f, -1}), 100},
      {"leaving the world upwards without a hit", {2.5f, 1.5f, 2.5f}, Normalize({0.2f, 1, 0.1f}), 100},
      {"missing the world", {-5, 30, -5}, Normalize({-1, 0.1f, -1}), 100},
  };
  for (const Ray& r : rays) {
    std::vector<Visit> plain = FilledCells(world, nullptr, r.o, r.d, r.maxT);
    std::vector<Visit> jumping = FilledCells(world, &space, r.o, r.d, r.maxT);
    EXPECT_EQ(jumping, plain) << r.what << "\n plain:   " << Describe(plain) << "\n jumping: " << Describe(jumping);
  }
  EXPECT_FALSE(FilledCells(world, nullptr, rays[0].o, rays[0].d, 100).empty()) << "the fixture's rays hit something";

  // Many rays from random points, aimed at random filled cells' corners and edges (the ties), and
  // in random directions.
  assetgen::Rng rng(7);
  int mismatches = 0;
  for (int i = 0; i < 20000 && mismatches < 5; ++i) {
    Vec3 o(rng.Range(-8, 48), rng.Range(-4, 30), rng.Range(-8, 48));
    if (rng.Chance(0.3f)) o = {std::round(o.x), std::round(o.y), std::round(o.z)};
    Vec3 target(static_cast<float>(rng.Int(0, 40)), static_cast<float>(rng.Int(0, 24)), static_cast<float>(rng.Int(0, 40)));
    if (rng.Chance(0.5f)) target = {target.x + rng.Range(0, 1), target.y + 1, target.z};
    Vec3 d = rng.Chance(0.2f) ? Vec3(rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1)) : target - o;
    if (d.x == 0 && d.y == 0 && d.z == 0) continue;
    d = Normalize(d);
    std::vector<Visit> plain = FilledCells(world, nullptr, o, d, 200);
    std::vector<Visit> jumping = FilledCells(world, &space, o, d, 200);
    if (jumping != plain) {
      ++mismatches;
      ADD_FAILURE() << "ray " << i << " from " << o.x << "," << o.y << "," << o.z << " along " << d.x << "," << d.y
                    << "," << d.z << "\n plain:   " << Describe(plain) << "\n jumping: " << Describe(jumping);
    }
  }
}

TEST(CellWalkTest, EmptySpaceIsTheDistanceToTheNearestFilledCell) {
  const VoxelWorld world = Fixture();
  const EmptySpace space(world);
  std::vector<std::array<int, 3>> filled;
  for (int y = 0; y < world.SizeY(); ++y)
    for (int z = 0; z < world.SizeZ(); ++z)
      for (int x = 0; x < world.SizeX(); ++x)
        if (world.Cell(x, y, z) != 0) filled.push_back({x, y, z});
  int wrong = 0;
  for (int y = 0; y < world.SizeY(); ++y)
    for (int z = 0; z < world.SizeZ(); ++z)
      for (int x = 0; x < world.SizeX(); ++x) {
        int nearest = EmptySpace::kMost;
        for (const auto& f : filled)
          nearest = std::min(nearest, std::max({std::abs(f[0] - x), std::abs(f[1] - y), std::abs(f[2] - z)}));
        if (space.Clear(x, y, z) != nearest && ++wrong <= 5)
          ADD_FAILURE() << "cell " << x << "," << y << "," << z << ": " << space.Clear(x, y, z) << ", nearest filled cell "
                        << nearest << " away";
      }
}

}  // namespace
