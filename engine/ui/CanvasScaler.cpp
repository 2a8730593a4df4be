#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
    return 1.0f;
  float sx = screen.x / referenceResolution.x;
  float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blending in log space keeps a 2x wider and a 2x taller screen symmetric around the reference.
      float logW = std::log2(sx);
      float logH = std::log2(sy);
      return std::pow(2.0f, LerpUnclamped(logW, logH, Clamp01(matchWidthOrHeight)));
    }
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
  }
  return 1.0f;
}

void CanvasScaler::Handle() { Handle({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}); }

void CanvasScaler::Handle(Vec2 screen) {
  float factor = ComputeScaleFactor(screen);
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(factor);
  if (gameObject().Parent() || screen.x <= 0.0f || screen.y <= 0.0f) return;
  RectTransform& rt = rectTransform();
  rt.pivot = {0.0f, 0.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  rt.localScale = {1.0f, 1.0f};
  rt.localRotationZ = 0.0f;
  rt.sizeDelta = screen / factor;
}

void CanvasScaler::Awake() { Handle(); }
void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }

}  // namespace engine::ui
