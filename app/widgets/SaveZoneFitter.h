#pragma once
#include "engine/scene/Component.h"

// Fits its rectangle to the screen's safe area once, when created.
class SaveZoneFitter : public engine::Component {
 public:
  void Awake() override;
  // The anchors for a safe area within a screen of that size (exposed for tests).
  static void Fit(engine::RectTransform& transform);
};
