#pragma once
#include <cstdint>

namespace engine {

// The engine's random source. Seeded from the clock unless `--seed` fixes it, so runs repeat.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [0, 1).
  static float Value();
};

}  // namespace engine
