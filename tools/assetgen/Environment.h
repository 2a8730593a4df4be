#pragma once

#include "Vec3.h"

namespace assetgen {

// Time of day: sun, sky, light colours and fog of one rendered picture.
struct Environment {
  Vec3 sunDirection;  // towards the sun (or the moon at night)
  Vec3 sunColour;     // direct light
  Vec3 skyAmbient;    // fill light where the sky is fully visible
  Vec3 minimumLight;  // light in the darkest cave
  Vec3 torchColour;   // block light at full level
  Vec3 zenith;
  Vec3 horizon;
  Vec3 sunGlow;       // haze around the sun low on the sky
  Vec3 discColour;    // the square sun or moon
  float discSize = 0.06f;
  Vec3 cloudColour;
  float cloudCover = 0.45f;
  float cloudHeight = 118;
  bool stars = false;
  float fogStart = 70;
  float fogEnd = 170;
  float exposure = 1;

  static Environment Noon();
  static Environment Morning();
  static Environment Afternoon();
  static Environment Sunset();
  static Environment Night();
};

}  // namespace assetgen
