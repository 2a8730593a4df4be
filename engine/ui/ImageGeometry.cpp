#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {


Vec2 UvAt(Rect rect, Rect uv, Vec2 p) {
  float tx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0.0f;
  float ty = rect.height > 0 ? (p.y - rect.y) / rect.height : 0.0f;
  return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

// Where the ray from the centre at `angle` leaves the rect.
Vec2 EdgePoint(Rect rect, float angle) {
  Vec2 c = rect.center();
  float dx = std::cos(angle), dy = std::sin(angle);
  float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void ImageGeometry::Simple(UiMesh& mesh, Rect rect, Color color, Rect uv) {
  const Vec2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                           {rect.xMax(), rect.yMin()}};
  mesh.Quad(corners, color, uv);
}

void ImageGeometry::Sliced(UiMesh& mesh, Rect rect, Color color, Rect border, Rect uvBorder, bool fillCenter) {
  float left = border.x, bottom = border.y, right = border.width, top = border.height;
  float sumX = left + right, sumY = bottom + top;
  if (sumX > rect.width && sumX > 0.0f) {
    float k = rect.width / sumX;
    left *= k;
    right *= k;
  }
  if (sumY > rect.height && sumY > 0.0f) {
    float k = rect.height / sumY;
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
  const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.width, 1.0f};
  const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.height, 1.0f};
  for (int yi = 0; yi < 3; ++yi) {
    for (int xi = 0; xi < 3; ++xi) {
      if (!fillCenter && xi == 1 && yi == 1) continue;
      if (xs[xi + 1] - xs[xi] <= 0.0f || ys[yi + 1] - ys[yi] <= 0.0f) continue;
      const Vec2 corners[4] = {{xs[xi], ys[yi]}, {xs[xi], ys[yi + 1]}, {xs[xi + 1], ys[yi + 1]}, {xs[xi + 1], ys[yi]}};
      mesh.Quad(corners, color, Rect::MinMax(us[xi], vs[yi], us[xi + 1], vs[yi + 1]));
    }
  }
}

Rect ImageGeometry::LinearFillRect(Rect rect, FillMethod method, int origin, float amount) {
  amount = Clamp01(amount);
  if (method == FillMethod::Horizontal) {
    float w = rect.width * amount;
    return origin == static_cast<int>(OriginHorizontal::Right) ? Rect(rect.xMax() - w, rect.y, w, rect.height)
                                                              : Rect(rect.x, rect.y, w, rect.height);
  }
  if (method == FillMethod::Vertical) {
    float h = rect.height * amount;
    return origin == static_cast<int>(OriginVertical::Top) ? Rect(rect.x, rect.yMax() - h, rect.width, h)
                                                          : Rect(rect.x, rect.y, rect.width, h);
  }
  return rect;
}

void ImageGeometry::Filled(UiMesh& mesh, Rect rect, Color color, FillMethod method, int origin, float amount,
                           bool clockwise, Rect uv) {
  amount = Clamp01(amount);
  if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  if (method != FillMethod::Radial360 || amount >= 1.0f) {
    Rect shown = LinearFillRect(rect, method, origin, amount);
    Rect shownUv = Rect::MinMax(UvAt(rect, uv, shown.min()).x, UvAt(rect, uv, shown.min()).y,
                                UvAt(rect, uv, shown.max()).x, UvAt(rect, uv, shown.max()).y);
    Simple(mesh, shown, color, shownUv);
    return;
  }
  // Radial: a fan from the centre, starting at the origin's edge and sweeping amount * 360 degrees.
  const float startAngles[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
  float start = startAngles[std::clamp(origin, 0, 3)];
  float dir = clockwise ? -1.0f : 1.0f;
  float sweep = amount * 2.0f * kPi;
  std::vector<float> stops{0.0f};
  Vec2 c = rect.center();
  const Vec2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()},
                           {rect.xMin(), rect.yMax()}};
  for (const Vec2& k : corners) {
    float a = std::atan2(k.y - c.y, k.x - c.x);
    float s = std::fmod((a - start) * dir, 2.0f * kPi);
    if (s < 0.0f) s += 2.0f * kPi;
    if (s > 0.0f && s < sweep) stops.push_back(s);
  }
  stops.push_back(sweep);
  std::sort(stops.begin(), stops.end());
  int center = mesh.Add(c, color, UvAt(rect, uv, c));
  int previous = -1;
  for (float s : stops) {
    Vec2 p = EdgePoint(rect, start + dir * s);
    int index = mesh.Add(p, color, UvAt(rect, uv, p));
    if (previous >= 0) mesh.Triangle(center, previous, index);
    previous = index;
  }
}

}  // namespace engine::ui
