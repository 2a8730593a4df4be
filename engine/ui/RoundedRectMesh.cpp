#include "engine/ui/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {


// Appends the contour of `rect` grown by `offset` (negative shrinks) with corner radius
// radius + offset, as 4 * (segments + 1) points counter-clockwise from the bottom-left corner.
int AddContour(UiMesh& mesh, const Affine2& m, Rect rect, float radius, float offset, int segments, Color color,
               Vec2 shift) {
  Rect r = Rect::MinMax(rect.xMin() - offset, rect.yMin() - offset, rect.xMax() + offset, rect.yMax() + offset);
  if (r.width < 0) r = Rect(rect.center().x, r.y, 0, r.height);
  if (r.height < 0) r = Rect(r.x, rect.center().y, r.width, 0);
  float rr = std::clamp(radius + offset, 0.0f, std::min(r.width, r.height) * 0.5f);
  // Corner centres and start angles: bottom-left, bottom-right, top-right, top-left (counter-clockwise).
  const Vec2 centers[4] = {{r.xMin() + rr, r.yMin() + rr}, {r.xMax() - rr, r.yMin() + rr},
                           {r.xMax() - rr, r.yMax() - rr}, {r.xMin() + rr, r.yMax() - rr}};
  const float starts[4] = {kPi, 1.5f * kPi, 0.0f, 0.5f * kPi};
  int first = static_cast<int>(mesh.vertices.size());
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= segments; ++s) {
      float a = starts[c] + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec2 p{centers[c].x + std::cos(a) * rr + shift.x, centers[c].y + std::sin(a) * rr + shift.y};
      mesh.Add(m.Apply(p), color);
    }
  }
  return first;
}

}  // namespace

void RoundedRectMesh::Build(UiMesh& out, const Affine2& m, Rect rect, const RoundedRectStyle& style,
                            float pixelsPerLocalUnit) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  float px = pixelsPerLocalUnit > 0.0f ? 1.0f / pixelsPerLocalUnit : 1.0f;  // one pixel in local units
  float radius = std::clamp(style.radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  float radiusPx = (radius + style.shadowSoftness) * pixelsPerLocalUnit;
  int segments = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPx, 0.0f)) * 1.6f)), 1, 24);
  int count = 4 * (segments + 1);
  Vec2 center = rect.center();

  if (style.shadowSoftness > 0.0f && style.shadowColor.a > 0.0f) {
    float half = style.shadowSoftness * 0.5f;
    int outer = AddContour(out, m, rect, radius, half, segments, style.shadowColor.WithAlpha(0.0f), style.shadowOffset);
    int inner = AddContour(out, m, rect, radius, -half, segments, style.shadowColor, style.shadowOffset);
    out.Ring(outer, inner, count);
    int c = out.Add(m.Apply(center + style.shadowOffset), style.shadowColor);
    out.Fan(c, inner, count);
  }

  bool bordered = style.borderWidth > 0.0f && style.border.a > 0.0f;
  Color edge = bordered ? style.border : style.fill;
  if (edge.a <= 0.0f && style.fill.a <= 0.0f) return;
  float half = px * 0.5f;
  int outer = AddContour(out, m, rect, radius, half, segments, edge.WithAlpha(0.0f), {});
  int inner = AddContour(out, m, rect, radius, -half, segments, edge, {});
  out.Ring(outer, inner, count);
  if (bordered) {
    float bw = std::min(style.borderWidth, std::min(rect.width, rect.height) * 0.5f);
    int borderInner = AddContour(out, m, rect, radius, -std::max(bw - half, half), segments, style.border, {});
    out.Ring(inner, borderInner, count);
    int fillEdge = AddContour(out, m, rect, radius, -(bw + half), segments, style.fill, {});
    out.Ring(borderInner, fillEdge, count);
    inner = fillEdge;
  }
  if (style.fill.a > 0.0f) {
    int c = out.Add(m.Apply(center), style.fill);
    out.Fan(c, inner, count);
  }
}

}  // namespace engine::ui
