#include "app/core/RootCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Screen.h"

namespace app {

float RootCanvas::GetScaleFactor() {
  if (_scaleFactor) return *_scaleFactor;
  _scaleFactor = 1.0f;
  if (canvasScaler && canvasScaler->screenMatchMode == engine::ui::ScreenMatchMode::MatchWidthOrHeight) {
    double w = engine::Screen::Width();
    double h = engine::Screen::Height();
    double a = std::log2(w / canvasScaler->referenceResolution.x);
    double b = std::log2(h / canvasScaler->referenceResolution.y);
    double t = std::clamp(static_cast<double>(canvasScaler->matchWidthOrHeight), 0.0, 1.0);
    _scaleFactor = static_cast<float>(std::pow(2.0, a + (b - a) * t));
  }
  return *_scaleFactor;
}

engine::Vec2 RootCanvas::WorldToScreenPoint(engine::Vec2 world) const {
  float factor = 1.0f;
  if (canvasScaler) factor = canvasScaler->ComputeScaleFactor({static_cast<float>(engine::Screen::Width()),
                                                               static_cast<float>(engine::Screen::Height())});
  // The canvas's own rect starts at the screen's bottom-left corner.
  engine::Vec2 corners[4];
  gameObject().Transform().GetWorldCorners(corners);
  return (world - corners[0]) * factor;
}

engine::Rect RootCanvas::GetScreenSpaceBounds(const engine::RectTransform& rectTransform) const {
  engine::Vec2 corners[4];
  rectTransform.GetWorldCorners(corners);
  engine::Vec2 first = WorldToScreenPoint(corners[0]);
  engine::Vec2 third = WorldToScreenPoint(corners[2]);
  return {first.x, first.y, third.x - first.x, third.y - first.y};
}

}  // namespace app
