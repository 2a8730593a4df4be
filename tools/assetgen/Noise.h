#pragma once

#include <cstdint>

namespace assetgen {

// Hash-based lattice noise: stateless, so any thread can sample any point.
class Noise {
 public:
  static uint32_t Hash(int x, int y, int z, uint32_t seed);
  // Uniform in [0, 1) for one lattice point.
  static float Cell(int x, int y, int z, uint32_t seed);
  // Smooth value noise in [0, 1).
  static float Value2(float x, float y, uint32_t seed);
  // Fractal sum of octaves of value noise, normalised to [0, 1).
  static float Fbm2(float x, float y, int octaves, uint32_t seed);
};

}  // namespace assetgen
