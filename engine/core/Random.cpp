#include "engine/core/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct RandomState {
  std::mutex mutex;
  uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937_64 engine{seed};
};

RandomState& TheRandom() {
  static RandomState state;
  return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  std::lock_guard lock(TheRandom().mutex);
  TheRandom().seed = seed;
  TheRandom().engine.seed(seed);
}

uint64_t Random::CurrentSeed() { return TheRandom().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::lock_guard lock(TheRandom().mutex);
  // Modulo with rejection keeps the draw uniform and identical across standard libraries.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do {
    r = TheRandom().engine();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Value() {
  std::lock_guard lock(TheRandom().mutex);
  return static_cast<float>((TheRandom().engine() >> 40) * (1.0 / 16777216.0));
}

}  // namespace engine
