#include "engine/ui/UiMesh.h"

namespace engine::ui {

int UiMesh::Add(Vec2 position, Color color, Vec2 uv) {
  vertices.push_back({position, color, uv});
  return static_cast<int>(vertices.size()) - 1;
}

void UiMesh::Triangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void UiMesh::Quad(const Vec2 corners[4], Color color, Rect uv) {
  int a = Add(corners[0], color, {uv.xMin(), uv.yMin()});
  int b = Add(corners[1], color, {uv.xMin(), uv.yMax()});
  int c = Add(corners[2], color, {uv.xMax(), uv.yMax()});
  int d = Add(corners[3], color, {uv.xMax(), uv.yMin()});
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void UiMesh::Ring(int outerStart, int innerStart, int count) {
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    Triangle(outerStart + i, outerStart + j, innerStart + j);
    Triangle(outerStart + i, innerStart + j, innerStart + i);
  }
}

void UiMesh::Fan(int center, int start, int count) {
  for (int i = 0; i < count; ++i) Triangle(center, start + i, start + (i + 1) % count);
}

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::Draw(Painter& painter, const Sprite* sprite) const {
  if (indices.empty()) return;
  painter.DrawMesh(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                   static_cast<int>(indices.size()), sprite);
}

}  // namespace engine::ui
