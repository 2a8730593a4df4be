#include "VoxelRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "CellWalk.h"
#include "Noise.h"

namespace assetgen {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMaxDistance = 400;

Vec3 AxisNormal(int axis, int sign) {
  Vec3 n;
  n[axis] = static_cast<float>(sign);
  return n;
}

// Soft shoulder instead of a hard clip, so bright skies and lit faces keep some detail.
float ToneChannel(float v) {
  if (v <= 0.8f) return std::max(v, 0.0f);
  return 0.8f + 0.2f * (1 - std::exp(-(v - 0.8f) / 0.2f));
}

float FaceShade(int axis, int sign) {
  if (axis == 1) return sign > 0 ? 1.0f : 0.5f;
  return axis == 2 ? 0.8f : 0.62f;
}
}  // namespace

struct VoxelRenderer::Hit {
  float t = 0;
  Vec3 point;
  int axis = 1;
  int sign = 1;
  int cx = 0, cy = 0, cz = 0;
  bool micro = false;
  bool water = false;
  Vec3 albedo;
  float emission = 0;
};

VoxelRenderer::VoxelRenderer(const VoxelWorld& world, const EmptySpace& space, const BlockTextures& textures,
                             const Environment& env)
    : _world(world), _space(space), _textures(textures), _env(env), _sky(env) {}

bool VoxelRenderer::Opaque(int x, int y, int z) const {
  if (!_world.InBounds(x, y, z)) return false;
  uint16_t c = _world.Cell(x, y, z);
  if (c & VoxelWorld::kMicroFlag) return false;
  return InfoOf(static_cast<Block>(c)).opaque;
}

Vec3 VoxelRenderer::SampleAlbedo(uint16_t material, int axis, int sign, const Vec3& p, float& alpha,
                                 float& emission) const {
  emission = 0;
  alpha = 1;
  if (material >= 256) {
    const MicroColour& mc = _world.Palette(material);
    emission = mc.emission;
    return mc.colour;
  }
  Block block = static_cast<Block>(material);
  float fx = p.x - std::floor(p.x), fy = p.y - std::floor(p.y), fz = p.z - std::floor(p.z);
  float u, v;
  Face face = Face::Side;
  if (axis == 1) {
    face = sign > 0 ? Face::Top : Face::Bottom;
    u = fx;
    v = fz;
  } else if (axis == 0) {
    u = sign > 0 ? 1 - fz : fz;
    v = 1 - fy;
  } else {
    u = sign > 0 ? fx : 1 - fx;
    v = 1 - fy;
  }
  int px = std::clamp(static_cast<int>(u * 16), 0, 15), py = std::clamp(static_cast<int>(v * 16), 0, 15);
  Rgba c = _textures.Sample(block, face, px, py);
  alpha = static_cast<float>(c.a) / 255.0f;
  if (InfoOf(block).emission > 0) emission = 1;
  return ToVec3(c);
}

bool VoxelRenderer::TraceMicro(const Vec3& o, const Vec3& d, int cx, int cy, int cz, float tEnter, int entryAxis,
                               Mode mode, Hit& hit) const {
  const VoxelWorld::MicroCell& cell = _world.Micro(_world.Cell(cx, cy, cz));
  constexpr float s = 1.0f / VoxelWorld::kMicro;
  const Vec3 base(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cz));
  Vec3 p = o + d * tEnter;
  int m[3], step[3];
  float tMax[3], tDelta[3];
  for (int a = 0; a < 3; ++a) {
    float local = (p[a] - base[a]) * VoxelWorld::kMicro;
    m[a] = std::clamp(static_cast<int>(std::floor(local)), 0, VoxelWorld::kMicro - 1);
    if (d[a] > 0) {
      step[a] = 1;
      tMax[a] = (base[a] + static_cast<float>(m[a] + 1) * s - o[a]) / d[a];
      tDelta[a] = s / d[a];
    } else if (d[a] < 0) {
      step[a] = -1;
      tMax[a] = (base[a] + static_cast<float>(m[a]) * s - o[a]) / d[a];
      tDelta[a] = -s / d[a];
    } else {
      step[a] = 0;
      tMax[a] = kInf;
      tDelta[a] = kInf;
    }
  }
  float t = tEnter;
  int axis = entryAxis;
  int sign = axis >= 0 ? -step[axis] : 0;
  while (true) {
    uint16_t v = VoxelWorld::MicroAt(cell, m[0], m[1], m[2]);
    if (v != 0 && axis >= 0) {
      bool isWater = v < 256 && static_cast<Block>(v) == Block::Water;
      if (!(isWater && mode != Mode::Primary)) {
        hit.t = t;
        hit.point = o + d * t;
        hit.axis = axis;
        hit.sign = sign;
        hit.cx = cx;
        hit.cy = cy;
        hit.cz = cz;
        hit.micro = true;
        hit.water = isWater;
        if (mode != Mode::Shadow) {
          float alpha;
          hit.albedo = SampleAlbedo(v, axis, sign, hit.point, alpha, hit.emission);
        }
        return true;
      }
    }
    int a = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
    t = tMax[a];
    m[a] += step[a];
    if (m[a] < 0 || m[a] >= VoxelWorld::kMicro) return false;
    tMax[a] += tDelta[a];
    axis = a;
    sign = -step[a];
  }
}

bool VoxelRenderer::Trace(const Vec3& o, const Vec3& d, float maxT, Mode mode, Hit& hit) const {
  const int size[3] = {_world.SizeX(), _world.SizeY(), _world.SizeZ()};
  return WalkCells(o, d, maxT, size, &_space, [&](const int* c, float t, int axis) {
    uint16_t cell = _world.Cell(c[0], c[1], c[2]);
    if (cell == 0) return false;
    if (cell & VoxelWorld::kMicroFlag) return TraceMicro(o, d, c[0], c[1], c[2], t, axis, mode, hit);
    if (axis < 0) return false;
    int sign = d[axis] > 0 ? -1 : 1;
    Block b = static_cast<Block>(cell);
    const BlockInfo& info = InfoOf(b);
    bool take = false;
    if (info.liquid) {
      take = mode == Mode::Primary;
    } else if (info.cutout) {
      float alpha, emission;
      SampleAlbedo(cell, axis, sign, o + d * t, alpha, emission);
      take = alpha > 0.5f;
    } else {
      take = info.solid;
    }
    if (!take) return false;
    hit.t = t;
    hit.point = o + d * t;
    hit.axis = axis;
    hit.sign = sign;
    hit.cx = c[0];
    hit.cy = c[1];
    hit.cz = c[2];
    hit.micro = false;
    hit.water = info.liquid;
    if (mode != Mode::Shadow) {
      float alpha;
      hit.albedo = SampleAlbedo(cell, axis, hit.sign, hit.point, alpha, hit.emission);
    }
    return true;
  });
}

float VoxelRenderer::AmbientOcclusion(const Hit& hit) const {
  if (hit.micro) return 1;
  int front[3] = {hit.cx, hit.cy, hit.cz};
  front[hit.axis] += hit.sign;
  int t1 = (hit.axis + 1) % 3, t2 = (hit.axis + 2) % 3;
  auto solid = [&](int d1, int d2) {
    int q[3] = {front[0], front[1], front[2]};
    q[t1] += d1;
    q[t2] += d2;
    return Opaque(q[0], q[1], q[2]) ? 1 : 0;
  };
  auto corner = [&](int d1, int d2) {
    int s1 = solid(d1, 0), s2 = solid(0, d2), c = solid(d1, d2);
    int occ = (s1 && s2) ? 3 : s1 + s2 + c;
    static constexpr float kLevels[4] = {1.0f, 0.8f, 0.66f, 0.52f};
    return kLevels[occ];
  };
  float u = hit.point[t1] - std::floor(hit.point[t1]);
  float v = hit.point[t2] - std::floor(hit.point[t2]);
  float a00 = corner(-1, -1), a10 = corner(1, -1), a01 = corner(-1, 1), a11 = corner(1, 1);
  return (a00 * (1 - u) + a10 * u) * (1 - v) + (a01 * (1 - u) + a11 * u) * v;
}

void VoxelRenderer::SmoothLight(const Vec3& p, float& sky, float& block) const {
  Vec3 q = p - Vec3(0.5f, 0.5f, 0.5f);
  int x0 = static_cast<int>(std::floor(q.x)), y0 = static_cast<int>(std::floor(q.y)), z0 = static_cast<int>(std::floor(q.z));
  float fx = q.x - static_cast<float>(x0), fy = q.y - static_cast<float>(y0), fz = q.z - static_cast<float>(z0);
  float sumW = 0, sumSky = 0, sumBlock = 0;
  for (int k = 0; k < 8; ++k) {
    int x = x0 + (k & 1), y = y0 + ((k >> 1) & 1), z = z0 + ((k >> 2) & 1);
    if (Opaque(x, y, z)) continue;
    float w = ((k & 1) ? fx : 1 - fx) * (((k >> 1) & 1) ? fy : 1 - fy) * (((k >> 2) & 1) ? fz : 1 - fz);
    sumW += w;
    sumSky += w * static_cast<float>(_world.SkyLight(x, y, z));
    sumBlock += w * static_cast<float>(_world.BlockLight(x, y, z));
  }
  if (sumW < 1e-4f) {
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y)), z = static_cast<int>(std::floor(p.z));
    sky = static_cast<float>(_world.SkyLight(x, y, z)) / 15;
    block = static_cast<float>(_world.BlockLight(x, y, z)) / 15;
    return;
  }
  sky = sumSky / sumW / 15;
  block = sumBlock / sumW / 15;
}

Vec3 VoxelRenderer::Lit(const Hit& hit, const Vec3& d) const {
  (void)d;
  Vec3 n = AxisNormal(hit.axis, hit.sign);
  float offset = hit.micro ? 0.5f / VoxelWorld::kMicro : 0.5f;
  float sky, block;
  SmoothLight(hit.point + n * offset, sky, block);
  if (hit.micro) {
    // Micro voxels sit inside air cells: take the brighter of their own cell and the one they face.
    float s2, b2;
    SmoothLight(hit.point + n * 0.6f, s2, b2);
    sky = std::max(sky, s2);
    block = std::max(block, b2);
  }
  float ao = AmbientOcclusion(hit);
  float shade = FaceShade(hit.axis, hit.sign);
  float nDotL = Dot(n, _env.sunDirection);
  float sun = 0;
  if (nDotL > 0 && sky > 0.05f) {
    Hit blocker;
    Vec3 start = hit.point + n * 2e-3f;
    sun = Trace(start, _env.sunDirection, kMaxDistance, Mode::Shadow, blocker) ? 0.0f : nDotL;
    sun *= SmoothStep(0.05f, 0.5f, sky);
  }
  Vec3 light = _env.skyAmbient * (std::pow(sky, 1.4f) * shade * ao) + _env.sunColour * sun +
               _env.torchColour * (std::pow(block, 1.7f) * ao * (0.55f + 0.45f * shade)) + _env.minimumLight * ao;
  return hit.albedo * light + hit.albedo * (hit.emission * 1.1f);
}

Vec3 VoxelRenderer::Fogged(const Vec3& colour, const Vec3& d, float t) const {
  float f = SmoothStep(_env.fogStart, _env.fogEnd, t);
  return Lerp(colour, _sky.Haze(d), f * 0.92f);
}

Vec3 VoxelRenderer::Shade(const Vec3& o, const Vec3& d, int depth, bool& missed) const {
  Hit hit;
  missed = false;
  if (!Trace(o, d, kMaxDistance, depth == 0 ? Mode::Primary : Mode::ThroughWater, hit)) {
    missed = true;
    return _sky.Colour(o, d);
  }
  if (!hit.water) return Fogged(Lit(hit, d), d, hit.t);

  // Water: a reflected ray and the refracted view of what lies below, mixed by Fresnel.
  Vec3 n = AxisNormal(hit.axis, hit.sign);
  float rx = (Noise::Value2(hit.point.x * 1.7f, hit.point.z * 1.7f, 5) - 0.5f) * 0.05f;
  float rz = (Noise::Value2(hit.point.x * 1.7f + 9, hit.point.z * 1.7f, 6) - 0.5f) * 0.05f;
  Vec3 wn = Normalize(n + Vec3(rx, 0, rz));
  Vec3 r = d - wn * (2 * Dot(d, wn));
  if (r.y < 0.01f && hit.axis == 1) r.y = 0.01f;
  r = Normalize(r);
  bool reflMissed;
  Vec3 reflection = Shade(hit.point + n * 1e-3f, r, depth + 1, reflMissed);
  float sky, block;
  SmoothLight(hit.point + n * 0.5f, sky, block);
  Vec3 waterTint = hit.albedo * (_env.skyAmbient * std::pow(sky, 1.4f) + _env.sunColour * 0.35f + _env.minimumLight);
  Vec3 below = waterTint * 0.55f;
  Hit floor;
  if (Trace(hit.point - n * 1e-3f, d, 40, Mode::ThroughWater, floor)) {
    float depthTravelled = floor.t;
    float k = 1 - std::exp(-depthTravelled * 0.32f);
    below = Lerp(Lit(floor, d) * Vec3(0.75f, 0.88f, 0.95f), waterTint * 0.55f, k);
  }
  float cosine = std::fabs(Dot(d, wn));
  float fresnel = 0.06f + 0.94f * std::pow(1 - cosine, 5.0f);
  fresnel = std::clamp(fresnel * 1.2f + 0.08f, 0.0f, 0.9f);
  Vec3 surface = Lerp(below, reflection, fresnel);
  return Fogged(surface, d, hit.t);
}

Image VoxelRenderer::Render(const Camera& camera, int width, int height, int samples, bool transparentSky) const {
  Image image(width, height);
  const Vec3 right = camera.Right(), up = camera.Up();
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float tanHalf = std::tan(camera.fovDegrees * 3.14159265f / 360.0f);
  std::atomic<int> nextRow{0};
  auto worker = [&]() {
    for (int y = nextRow++; y < height; y = nextRow++) {
      for (int x = 0; x < width; ++x) {
        Vec3 sum;
        float covered = 0;
        for (int sy = 0; sy < samples; ++sy)
          for (int sx = 0; sx < samples; ++sx) {
            float fx = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(samples)) /
                           static_cast<float>(width) * 2 - 1;
            float fy = 1 - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(samples)) /
                               static_cast<float>(height) * 2;
            Vec3 origin = camera.position, dir;
            if (camera.orthographic) {
              origin = camera.position + right * (fx * camera.orthoHalfHeight * aspect) + up * (fy * camera.orthoHalfHeight);
              dir = camera.forward;
            } else {
              dir = Normalize(camera.forward + right * (fx * tanHalf * aspect) + up * (fy * tanHalf));
            }
            bool missed;
            Vec3 c = Shade(origin, dir, 0, missed);
            if (transparentSky && missed) continue;
            sum += c * _env.exposure;
            covered += 1;
          }
        if (covered == 0) continue;
        Vec3 c = sum / covered;
        float alpha = covered / static_cast<float>(samples * samples);
        image.Set(x, y, ToRgba({ToneChannel(c.x), ToneChannel(c.y), ToneChannel(c.z)}, alpha));
      }
    }
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  return image;
}

}  // namespace assetgen
