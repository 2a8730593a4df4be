#pragma once

#include "Vec3.h"

namespace assetgen {

// A pinhole (or orthographic) camera with the world's y axis up.
struct Camera {
  Vec3 position;
  Vec3 forward{0, 0, 1};
  float fovDegrees = 70;          // vertical field of view
  bool orthographic = false;
  float orthoHalfHeight = 8;      // half the visible height in blocks, when orthographic

  static Camera LookAt(const Vec3& eye, const Vec3& target, float fovDegrees = 70) {
    Camera c;
    c.position = eye;
    c.forward = Normalize(target - eye);
    c.fovDegrees = fovDegrees;
    return c;
  }
  Vec3 Right() const { return Normalize(Cross(forward, Vec3(0, 1, 0))); }
  Vec3 Up() const { return Cross(Right(), forward); }
};

}  // namespace assetgen
