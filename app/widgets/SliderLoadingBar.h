#pragma once
#include "app/widgets/LoadingBar.h"
#include "engine/ui/Slider.h"

namespace app {

// A loading bar shown by a slider's value; without a slider it shows nothing.
class SliderLoadingBar : public LoadingBar {
 public:
  engine::ui::Slider* _loadingBar = nullptr;

  void UpdateProgress(float value) override;
};

}  // namespace app
