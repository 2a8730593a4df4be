#pragma once
#include <vector>

#include "engine/ui/Painter.h"

namespace engine::ui {

// A triangle list being built for one DrawMesh call; positions are already in canvas units.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;

  int Add(Vec2 position, Color color, Vec2 uv = {0.0f, 0.0f});
  void Triangle(int a, int b, int c);
  // Corners bottom-left, top-left, top-right, bottom-right with the matching uv rect.
  void Quad(const Vec2 corners[4], Color color, Rect uv);
  // Two closed contours of equal length, joined by a strip of quads (antialiasing fringes, rings).
  void Ring(int outerStart, int innerStart, int count);
  // A fan from `center` over a closed contour.
  void Fan(int center, int start, int count);
  bool Empty() const { return indices.empty(); }
  void Clear();
  void Draw(Painter& painter, const Sprite* sprite) const;
};

}  // namespace engine::ui
