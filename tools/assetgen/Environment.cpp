#include "Environment.h"

namespace assetgen {

Environment Environment::Noon() {
  Environment e;
  e.sunDirection = Normalize({0.35f, 0.85f, 0.45f});
  e.sunColour = Hex(0xFFF4DE) * 0.55f;
  e.skyAmbient = Hex(0xC9DAF5) * 0.55f;
  e.minimumLight = Vec3(0.05f, 0.05f, 0.06f);
  e.torchColour = Hex(0xFFC070);
  e.zenith = Hex(0x5E95F2);
  e.horizon = Hex(0xB9D3F7);
  e.sunGlow = Hex(0xFFF6D8) * 0.25f;
  e.discColour = Hex(0xFFFBE8) * 1.6f;
  e.cloudColour = Hex(0xFFFFFF);
  e.cloudCover = 0.42f;
  e.fogStart = 110;
  e.fogEnd = 250;
  return e;
}

Environment Environment::Morning() {
  Environment e = Noon();
  e.sunDirection = Normalize({0.8f, 0.38f, 0.3f});
  e.sunColour = Hex(0xFFE3BC) * 0.62f;
  e.skyAmbient = Hex(0xC8D2EA) * 0.55f;
  e.zenith = Hex(0x6C9BE8);
  e.horizon = Hex(0xE3D7CF);
  e.sunGlow = Hex(0xFFD9A8) * 0.45f;
  e.cloudColour = Hex(0xFFF1E4);
  e.cloudCover = 0.36f;
  e.fogStart = 80;
  return e;
}

Environment Environment::Afternoon() {
  Environment e = Noon();
  e.sunDirection = Normalize({-0.55f, 0.55f, 0.62f});
  e.sunColour = Hex(0xFFEBC8) * 0.66f;
  e.horizon = Hex(0xC4D6F2);
  e.cloudCover = 0.5f;
  return e;
}

Environment Environment::Sunset() {
  Environment e;
  e.sunDirection = Normalize({-0.85f, 0.13f, -0.5f});
  e.sunColour = Hex(0xFF9F55) * 0.75f;
  e.skyAmbient = Hex(0x9C8FB8) * 0.62f;
  e.minimumLight = Vec3(0.05f, 0.04f, 0.06f);
  e.torchColour = Hex(0xFFB860);
  e.zenith = Hex(0x3A4F91);
  e.horizon = Hex(0xF2A070);
  e.sunGlow = Hex(0xFF8A3C) * 0.8f;
  e.discColour = Hex(0xFFD890) * 1.5f;
  e.discSize = 0.07f;
  e.cloudColour = Hex(0xF7B08A);
  e.cloudCover = 0.4f;
  e.fogStart = 90;
  e.fogEnd = 240;
  return e;
}

Environment Environment::Night() {
  Environment e;
  e.sunDirection = Normalize({0.3f, 0.6f, -0.6f});  // the moon
  e.sunColour = Hex(0x8FA6D6) * 0.18f;
  e.skyAmbient = Hex(0x42558A) * 0.42f;
  e.minimumLight = Vec3(0.02f, 0.02f, 0.035f);
  e.torchColour = Hex(0xFFB060) * 1.1f;
  e.zenith = Hex(0x070B1C);
  e.horizon = Hex(0x1C2946);
  e.sunGlow = Hex(0x3A4A7A) * 0.25f;
  e.discColour = Hex(0xE8ECF4);
  e.discSize = 0.045f;
  e.cloudColour = Hex(0x2E3856);
  e.cloudCover = 0.3f;
  e.stars = true;
  e.fogStart = 80;
  e.fogEnd = 220;
  e.exposure = 1.3f;
  return e;
}

}  // namespace assetgen
