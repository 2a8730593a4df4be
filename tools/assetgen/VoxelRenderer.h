#pragma once

#include "BlockTextures.h"
#include "Camera.h"
#include "Environment.h"
#include "Image.h"
#include "EmptySpace.h"
#include "SkyModel.h"
#include "VoxelWorld.h"

namespace assetgen {

// Ray-traces a VoxelWorld: textured blocks with the game's per-face shading, ambient occlusion,
// smooth sky and block light, sun shadows, water with reflections, fog and sky. Rows are shared
// out over threads; every pixel depends only on the scene, so the output is deterministic.
class VoxelRenderer {
 public:
  // space: the world's EmptySpace, built once per world and shared by its renders.
  VoxelRenderer(const VoxelWorld& world, const EmptySpace& space, const BlockTextures& textures, const Environment& env);

  // samples: per axis and pixel (2 -> 4 rays per pixel). With transparentSky, rays that hit
  // nothing give transparent pixels (for cut-out renders).
  Image Render(const Camera& camera, int width, int height, int samples = 2, bool transparentSky = false) const;

 private:
  enum class Mode { Primary, ThroughWater, Shadow };
  struct Hit;

  bool Trace(const Vec3& o, const Vec3& d, float maxT, Mode mode, Hit& hit) const;
  bool TraceMicro(const Vec3& o, const Vec3& d, int cx, int cy, int cz, float tEnter, int entryAxis, Mode mode,
                  Hit& hit) const;
  Vec3 SampleAlbedo(uint16_t material, int axis, int sign, const Vec3& p, float& alpha, float& emission) const;
  Vec3 Shade(const Vec3& o, const Vec3& d, int depth, bool& missed) const;
  Vec3 Lit(const Hit& hit, const Vec3& d) const;
  float AmbientOcclusion(const Hit& hit) const;
  void SmoothLight(const Vec3& p, float& sky, float& block) const;
  bool Opaque(int x, int y, int z) const;
  Vec3 Fogged(const Vec3& colour, const Vec3& d, float t) const;

  const VoxelWorld& _world;
  const EmptySpace& _space;
  const BlockTextures& _textures;
  const Environment& _env;
  SkyModel _sky;
};

}  // namespace assetgen
