#pragma once
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect (with its current anchors) to the min or preferred size its layout elements
// report, per axis.
class ContentSizeFitter : public LayoutController, public ILayoutSelfController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void HandleSelfFittingAlongAxis(int axis);
};

}  // namespace engine::ui
