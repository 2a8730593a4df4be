#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Alpha and input switches for a whole subtree. Effective values combine every enabled group from
// an object up to the first group with ignoreParentGroups (inclusive): alphas multiply, and
// interactable / blocksRaycasts hold only if every such group says so.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine::ui
