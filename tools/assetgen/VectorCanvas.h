#pragma once

#include <functional>
#include <vector>

#include "Image.h"

namespace assetgen {

struct Point {
  float x = 0, y = 0;
};

// Antialiased shape drawing by supersampling: shapes are tested at factor x factor samples per
// output pixel and averaged when resolved. Coordinates are in output pixels.
class VectorCanvas {
 public:
  enum class Mode { Over, Erase };

  VectorCanvas(int width, int height, int supersample = 4);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Erase punches the shape out of what is already drawn (its colour is ignored, its alpha is the strength).
  void SetMode(Mode mode) { _mode = mode; }

  void FillRect(float x, float y, float w, float h, Rgba c);
  void FillRoundedRect(float x, float y, float w, float h, float radius, Rgba c);
  void FillCircle(float cx, float cy, float r, Rgba c);
  void FillRing(float cx, float cy, float outer, float inner, Rgba c);
  // Nonzero winding, any polygon.
  void FillPolygon(const std::vector<Point>& points, Rgba c);
  // A line of the given width with round ends.
  void StrokeLine(Point a, Point b, float width, Rgba c);
  void StrokePolyline(const std::vector<Point>& points, float width, Rgba c);
  // Arc of a circle between two angles (radians, 0 = +x, clockwise on screen), round ends.
  void StrokeArc(float cx, float cy, float r, float from, float to, float width, Rgba c);
  // Any shape given as an inside test, within a bounding box.
  void FillShape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Rgba c);

  // Keeps only what lies inside the rounded rectangle.
  void ClipToRoundedRect(float x, float y, float w, float h, float radius);

  Image Resolve() const;

 private:
  void Paint(size_t index, Rgba c);

  int _width, _height, _factor;
  int _sw, _sh;
  Mode _mode = Mode::Over;
  std::vector<float> _premultiplied;  // RGBA per sample
};

bool InsideRoundedRect(float px, float py, float x, float y, float w, float h, float radius);

}  // namespace assetgen
