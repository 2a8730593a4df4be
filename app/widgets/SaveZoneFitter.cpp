/*
 * Divides the safe area's edges by the screen size to get anchors: y from 100 to 1900 of 2000
 * becomes 0.05 to 0.95.
 */
#include "app/widgets/SaveZoneFitter.h"

#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"

void SaveZoneFitter::Awake() { Fit(gameObject().Transform()); }

void SaveZoneFitter::Fit(engine::RectTransform& transform) {
  engine::Rect a = engine::Screen::SafeArea();
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  // Avoids a division by zero; the anchors stay as they were.
  if (w <= 0 || h <= 0) return;
  transform.SetAnchorMin({a.x / w, a.y / h});
  transform.SetAnchorMax({(a.x + a.width) / w, (a.y + a.height) / h});
}
