#include "VectorCanvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

bool InsideRoundedRect(float px, float py, float x, float y, float w, float h, float radius) {
  if (px < x || py < y || px > x + w || py > y + h) return false;
  float cx = std::clamp(px, x + radius, x + w - radius);
  float cy = std::clamp(py, y + radius, y + h - radius);
  float dx = px - cx, dy = py - cy;
  return dx * dx + dy * dy <= radius * radius;
}

namespace {
float SegmentDistanceSquared(float px, float py, Point a, Point b) {
  float vx = b.x - a.x, vy = b.y - a.y;
  float len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / len2, 0.0f, 1.0f) : 0.0f;
  float dx = px - (a.x + vx * t), dy = py - (a.y + vy * t);
  return dx * dx + dy * dy;
}
}  // namespace

VectorCanvas::VectorCanvas(int width, int height, int supersample)
    : _width(width), _height(height), _factor(supersample), _sw(width * supersample), _sh(height * supersample),
      _premultiplied(static_cast<size_t>(_sw) * static_cast<size_t>(_sh) * 4, 0.0f) {}

void VectorCanvas::Paint(size_t index, Rgba c) {
  float* p = &_premultiplied[index * 4];
  float a = static_cast<float>(c.a) / 255.0f;
  if (_mode == Mode::Erase) {
    for (int i = 0; i < 4; ++i) p[i] *= 1 - a;
    return;
  }
  p[0] = static_cast<float>(c.r) / 255.0f * a + p[0] * (1 - a);
  p[1] = static_cast<float>(c.g) / 255.0f * a + p[1] * (1 - a);
  p[2] = static_cast<float>(c.b) / 255.0f * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void VectorCanvas::FillShape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                             Rgba c) {
  float f = static_cast<float>(_factor);
  int sx0 = std::max(0, static_cast<int>(std::floor(x0 * f)) - 1);
  int sy0 = std::max(0, static_cast<int>(std::floor(y0 * f)) - 1);
  int sx1 = std::min(_sw, static_cast<int>(std::ceil(x1 * f)) + 1);
  int sy1 = std::min(_sh, static_cast<int>(std::ceil(y1 * f)) + 1);
  for (int sy = sy0; sy < sy1; ++sy) {
    float py = (static_cast<float>(sy) + 0.5f) / f;
    for (int sx = sx0; sx < sx1; ++sx) {
      float px = (static_cast<float>(sx) + 0.5f) / f;
      if (inside(px, py)) Paint(static_cast<size_t>(sy) * static_cast<size_t>(_sw) + static_cast<size_t>(sx), c);
    }
  }
}

void VectorCanvas::FillRect(float x, float y, float w, float h, Rgba c) {
  FillShape(x, y, x + w, y + h, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void VectorCanvas::FillRoundedRect(float x, float y, float w, float h, float radius, Rgba c) {
  FillShape(x, y, x + w, y + h, [&](float px, float py) { return InsideRoundedRect(px, py, x, y, w, h, radius); }, c);
}

void VectorCanvas::FillCircle(float cx, float cy, float r, Rgba c) {
  FillShape(cx - r, cy - r, cx + r, cy + r,
            [&](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; }, c);
}

void VectorCanvas::FillRing(float cx, float cy, float outer, float inner, Rgba c) {
  FillShape(cx - outer, cy - outer, cx + outer, cy + outer,
            [&](float px, float py) {
              float d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
              return d2 <= outer * outer && d2 >= inner * inner;
            },
            c);
}

void VectorCanvas::FillPolygon(const std::vector<Point>& points, Rgba c) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  FillShape(x0, y0, x1, y1,
            [&](float px, float py) {
              int winding = 0;
              for (size_t i = 0; i < points.size(); ++i) {
                const Point& a = points[i];
                const Point& b = points[(i + 1) % points.size()];
                float side = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
                if (a.y <= py) {
                  if (b.y > py && side > 0) ++winding;
                } else if (b.y <= py && side < 0) {
                  --winding;
                }
              }
              return winding != 0;
            },
            c);
}

void VectorCanvas::StrokeLine(Point a, Point b, float width, Rgba c) {
  float r = width / 2;
  FillShape(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [&](float px, float py) { return SegmentDistanceSquared(px, py, a, b) <= r * r; }, c);
}

void VectorCanvas::StrokePolyline(const std::vector<Point>& points, float width, Rgba c) {
  if (points.empty()) return;
  float r = width / 2;
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // One pass over the union so overlapping joints are not painted twice with partial alpha.
  FillShape(x0 - r, y0 - r, x1 + r, y1 + r,
            [&](float px, float py) {
              for (size_t i = 0; i + 1 < points.size(); ++i)
                if (SegmentDistanceSquared(px, py, points[i], points[i + 1]) <= r * r) return true;
              return points.size() == 1 && SegmentDistanceSquared(px, py, points[0], points[0]) <= r * r;
            },
            c);
}

void VectorCanvas::StrokeArc(float cx, float cy, float r, float from, float to, float width, Rgba c) {
  std::vector<Point> points;
  int steps = std::max(8, static_cast<int>(std::fabs(to - from) * r / 2));
  for (int i = 0; i <= steps; ++i) {
    float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  StrokePolyline(points, width, c);
}

void VectorCanvas::ClipToRoundedRect(float x, float y, float w, float h, float radius) {
  float f = static_cast<float>(_factor);
  for (int sy = 0; sy < _sh; ++sy) {
    float py = (static_cast<float>(sy) + 0.5f) / f;
    for (int sx = 0; sx < _sw; ++sx) {
      float px = (static_cast<float>(sx) + 0.5f) / f;
      if (!InsideRoundedRect(px, py, x, y, w, h, radius)) {
        float* p = &_premultiplied[(static_cast<size_t>(sy) * static_cast<size_t>(_sw) + static_cast<size_t>(sx)) * 4];
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
}

Image VectorCanvas::Resolve() const {
  Image out(_width, _height);
  float n = static_cast<float>(_factor * _factor);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < _factor; ++sy) {
        for (int sx = 0; sx < _factor; ++sx) {
          size_t i = (static_cast<size_t>(y * _factor + sy) * static_cast<size_t>(_sw) +
                      static_cast<size_t>(x * _factor + sx)) * 4;
          for (int k = 0; k < 4; ++k) acc[k] += _premultiplied[i + static_cast<size_t>(k)];
        }
      }
      float a = acc[3] / n;
      if (a <= 0) continue;
      out.Set(x, y, ToRgba({acc[0] / n / a, acc[1] / n / a, acc[2] / n / a}, a));
    }
  }
  return out;
}

}  // namespace assetgen
