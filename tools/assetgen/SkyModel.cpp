#include "SkyModel.h"

#include <cmath>

#include "Noise.h"

namespace assetgen {

SkyModel::SkyModel(const Environment& env) : _env(env) {
  Vec3 up = std::fabs(env.sunDirection.y) > 0.95f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  _discRight = Normalize(Cross(env.sunDirection, up));
  _discUp = Cross(_discRight, env.sunDirection);
}

Vec3 SkyModel::Haze(const Vec3& d) const {
  float h = std::max(d.y, 0.0f);
  Vec3 base = Lerp(_env.horizon, _env.zenith, std::pow(h, 0.55f));
  if (d.y < 0) base = _env.horizon * (1.0f + d.y * 0.25f);
  // Warm haze around the sun, strongest near the horizon.
  Vec3 flat = Normalize(Vec3(d.x, 0, d.z));
  Vec3 sunFlat = Normalize(Vec3(_env.sunDirection.x, 0, _env.sunDirection.z));
  float towards = std::max(0.0f, Dot(flat, sunFlat));
  float glow = std::pow(std::max(0.0f, Dot(d, _env.sunDirection)), 6.0f) * 0.7f +
               std::pow(towards, 3.0f) * (1 - std::min(1.0f, std::fabs(d.y) * 3.0f)) * 0.5f;
  return base + _env.sunGlow * glow;
}

Vec3 SkyModel::Colour(const Vec3& origin, const Vec3& d) const {
  Vec3 c = Haze(d);
  if (_env.stars && d.y > 0.02f) {
    int qx = static_cast<int>(std::floor(d.x * 420)), qy = static_cast<int>(std::floor(d.y * 420)),
        qz = static_cast<int>(std::floor(d.z * 420));
    float s = Noise::Cell(qx, qy, qz, 77);
    if (s > 0.9975f) c += Vec3(1, 1, 1) * ((s - 0.9975f) / 0.0025f * 0.7f + 0.2f) * std::min(1.0f, d.y * 5);
  }
  float facing = Dot(d, _env.sunDirection);
  if (facing > 0) {
    float a = Dot(d, _discRight) / facing, b = Dot(d, _discUp) / facing;
    if (std::fabs(a) < _env.discSize && std::fabs(b) < _env.discSize) {
      Vec3 disc = _env.discColour;
      if (_env.stars) {
        // Moon: a few darker craters in its square.
        int cx = static_cast<int>((a / _env.discSize + 1) * 4), cy = static_cast<int>((b / _env.discSize + 1) * 4);
        if (Noise::Cell(cx, cy, 0, 78) > 0.7f) disc = disc * 0.82f;
      }
      c = disc;
    }
  }
  if (d.y > 0.015f) {
    float t = (_env.cloudHeight - origin.y) / d.y;
    if (t > 0) {
      float px = origin.x + d.x * t, pz = origin.z + d.z * t;
      int cx = static_cast<int>(std::floor(px / 12.0f)), cz = static_cast<int>(std::floor(pz / 12.0f));
      float n = Noise::Value2(static_cast<float>(cx) * 0.23f, static_cast<float>(cz) * 0.23f, 91) * 0.75f +
                Noise::Cell(cx, cz, 0, 92) * 0.25f;
      if (n > 1 - _env.cloudCover) {
        float fade = 1 - SmoothStep(250, 900, t);
        // Cells on the side facing away from the sun are shaded a little, like the game's cloud boxes.
        float shade = 0.92f + 0.08f * Noise::Cell(cx, cz, 1, 93);
        c = Lerp(c, _env.cloudColour * shade, 0.85f * fade);
      }
    }
  }
  return c;
}

}  // namespace assetgen
