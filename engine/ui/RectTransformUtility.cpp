#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Vec2 RectTransformUtility::ScreenToCanvas(const RectTransform& rect, Vec2 screenPoint) {
  const Canvas* canvas = Canvas::RootCanvasOf(rect.gameObject());
  return canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
}

Vec2 RectTransformUtility::CanvasToScreen(const RectTransform& rect, Vec2 canvasPoint) {
  const Canvas* canvas = Canvas::RootCanvasOf(rect.gameObject());
  return canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                             Vec2& localPoint) {
  Affine2 m = rect.LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  localPoint = rect.InverseTransformPoint(ScreenToCanvas(rect, screenPoint));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
  Vec2 corners[4];
  rect.GetWorldCorners(corners);
  Vec2 lo = CanvasToScreen(rect, corners[0]);
  Vec2 hi = lo;
  for (int i = 1; i < 4; ++i) {
    Vec2 p = CanvasToScreen(rect, corners[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine::ui
