#pragma once

#include "Environment.h"

namespace assetgen {

// The sky seen along a ray: gradient, sun or moon, blocky clouds and stars.
class SkyModel {
 public:
  explicit SkyModel(const Environment& env);

  // The plain gradient (what distant terrain fades into).
  Vec3 Haze(const Vec3& direction) const;
  // Everything, including the disc and clouds seen from `origin`.
  Vec3 Colour(const Vec3& origin, const Vec3& direction) const;

 private:
  const Environment& _env;
  Vec3 _discRight, _discUp;
};

}  // namespace assetgen
