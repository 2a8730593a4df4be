#include "engine/ui/Painter.h"

#include <cmath>

#include "engine/ui/RoundedRectMesh.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

void Painter::DrawQuad(const Vec2 corners[4], Color color, const Sprite* sprite, Rect uv) {
  UiMesh mesh;
  mesh.Quad(corners, color, uv);
  mesh.Draw(*this, sprite);
}

void Painter::DrawRoundedRect(const Affine2& localToCanvas, Rect localRect, const RoundedRectStyle& style) {
  float unitScale = std::sqrt(std::fabs(localToCanvas.a * localToCanvas.d - localToCanvas.b * localToCanvas.c));
  UiMesh mesh;
  RoundedRectMesh::Build(mesh, localToCanvas, localRect, style, unitScale * PixelsPerCanvasUnit());
  mesh.Draw(*this, nullptr);
}

}  // namespace engine::ui
