#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  Axis a = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  RectTransform& rt = rectTransform();
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, a) : LayoutUtility::GetPreferredSize(rt, a);
  rt.SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine::ui
