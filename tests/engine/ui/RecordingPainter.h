#pragma once
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Painter.h"

namespace uitest {

// Keeps what the widgets painted, in order.
class RecordingPainter : public engine::ui::Painter {
 public:
  struct Mesh {
    std::vector<engine::ui::UiVertex> vertices;
    std::vector<int> indices;
    const engine::Sprite* sprite;
    // Sum of the triangles' areas, in canvas units.
    float Area() const {
      float a = 0;
      for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto p = vertices[indices[i]].position, q = vertices[indices[i + 1]].position,
             r = vertices[indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
      }
      return a;
    }
  };

  float pixelsPerUnit = 1.0f;
  std::vector<Mesh> meshes;
  std::vector<std::string> calls;  // "mesh", "text:<first run>", "clip", "pop", "canvas"
  std::vector<engine::Color> textColors;

  void BeginCanvas(engine::Vec2, float ppu) override {
    pixelsPerUnit = ppu;
    calls.push_back("canvas");
  }
  float PixelsPerCanvasUnit() const override { return pixelsPerUnit; }
  void DrawMesh(const engine::ui::UiVertex* v, int vc, const int* idx, int ic, const engine::Sprite* sprite) override {
    meshes.push_back({{v, v + vc}, {idx, idx + ic}, sprite});
    calls.push_back("mesh");
  }
  void DrawText(const engine::TextLayout& layout, const engine::Affine2&, engine::Color color) override {
    std::string first = layout.Lines().empty() || layout.Lines()[0].runs.empty() ? "" : layout.Lines()[0].runs[0].text;
    calls.push_back("text:" + first);
    textColors.push_back(color);
  }
  void PushClip(engine::Rect) override { calls.push_back("clip"); }
  void PopClip() override { calls.push_back("pop"); }
};

}  // namespace uitest
