#pragma once
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its rect at width / height == aspectRatio: by deriving one side from the other, or by
// fitting inside (FitInParent) or covering (EnvelopeParent) the parent rect (stretched anchors,
// placed by its pivot: centred with pivot 0.5).
// Changes through the setters apply at once; the layout pass keeps it up to date afterwards.
class AspectRatioFitter : public LayoutController, public ILayoutSelfController {
 public:
  AspectMode AspectModeValue() const { return _aspectMode; }
  void SetAspectMode(AspectMode mode);
  float AspectRatio() const { return _aspectRatio; }
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { UpdateRect(); }
  void OnEnable() override { UpdateRect(); }
  void UpdateRect();

 private:
  AspectMode _aspectMode = AspectMode::None;
  float _aspectRatio = 1.0f;
};

}  // namespace engine::ui
