#pragma once

#include <cstdint>

namespace assetgen {

// Small deterministic generator (SplitMix64): the same seed gives the same pictures on every
// machine, which the standard library's distributions do not promise.
class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed) {}

  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [lo, hi].
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  bool Chance(float p) { return Unit() < p; }

 private:
  uint64_t _state;
};

}  // namespace assetgen
