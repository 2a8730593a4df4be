#include "engine/ui/AspectRatioFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  _aspectMode = mode;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // A zero or negative ratio has no shape to keep; a tiny positive one keeps the maths finite.
  _aspectRatio = ratio > 0.001f ? ratio : 0.001f;
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  if (!IsActiveAndEnabled()) return;
  RectTransform& rt = rectTransform();
  switch (_aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      rt.SetSizeWithCurrentAnchors(Axis::Vertical, rt.rect().width / _aspectRatio);
      return;
    case AspectMode::HeightControlsWidth:
      rt.SetSizeWithCurrentAnchors(Axis::Horizontal, rt.rect().height * _aspectRatio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      GameObject* parent = gameObject().Parent();
      if (!parent) return;
      Vec2 parentSize = parent->Transform().rect().size();
      rt.anchorMin = {0.0f, 0.0f};
      rt.anchorMax = {1.0f, 1.0f};
      rt.anchoredPosition = {0.0f, 0.0f};
      Vec2 sizeDelta{0.0f, 0.0f};
      bool fit = _aspectMode == AspectMode::FitInParent;
      // With anchors 0..1 the size delta is how much the rect differs from the parent.
      if ((parentSize.y * _aspectRatio < parentSize.x) ^ fit)
        sizeDelta.y = parentSize.x / _aspectRatio - parentSize.y;
      else
        sizeDelta.x = parentSize.y * _aspectRatio - parentSize.x;
      rt.sizeDelta = sizeDelta;
      return;
    }
  }
}

}  // namespace engine::ui
