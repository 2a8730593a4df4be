#include "Noise.h"

#include <cmath>

namespace assetgen {

uint32_t Noise::Hash(int x, int y, int z, uint32_t seed) {
  uint32_t h = seed * 0x27D4EB2Du;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h = (h << 11) | (h >> 21);
  h ^= static_cast<uint32_t>(z) * 0x165667B1u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float Noise::Cell(int x, int y, int z, uint32_t seed) {
  return static_cast<float>(Hash(x, y, z, seed) >> 8) / static_cast<float>(1u << 24);
}

float Noise::Value2(float x, float y, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x));
  int y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0);
  float fy = y - static_cast<float>(y0);
  float sx = fx * fx * (3 - 2 * fx);
  float sy = fy * fy * (3 - 2 * fy);
  float a = Cell(x0, y0, 0, seed), b = Cell(x0 + 1, y0, 0, seed);
  float c = Cell(x0, y0 + 1, 0, seed), d = Cell(x0 + 1, y0 + 1, 0, seed);
  float top = a + (b - a) * sx;
  float bottom = c + (d - c) * sx;
  return top + (bottom - top) * sy;
}

float Noise::Fbm2(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, amplitude = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Value2(x, y, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.03f;
    y *= 2.03f;
  }
  return sum / norm;
}

}  // namespace assetgen
