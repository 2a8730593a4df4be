#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine::ui {

// Marks the root of a user interface. Only root objects with an enabled canvas are drawn and hit
// by pointer events; inside, drawing follows the hierarchy (later siblings on top). The canvas maps
// screen pixels (origin bottom-left, y up) to canvas units: its rect's bottom-left corner is screen
// pixel (0, 0) and one canvas unit is `ScaleFactor()` pixels.
class Canvas : public Component {
 public:
  // Set by a CanvasScaler; 1 without one.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit = 100.0f;  // canvas units per sprite unit at pixelsPerUnit 100

  // The canvas's bottom-left corner in canvas (world) units.
  Vec2 Origin() const;
  Vec2 ScreenToCanvas(Vec2 screenPixels) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;

  // The root canvas drawing `object`: the canvas on its root object, or null.
  static Canvas* RootCanvasOf(const GameObject& object);

 private:
  float _scaleFactor = 1.0f;
};

}  // namespace engine::ui
