#pragma once
#include "app/widgets/BaseProgressBarView.h"
#include "engine/ui/Image.h"

namespace app {

// A progress bar shown by the fill amount of an image; without an image it shows nothing.
class ProgressBarView : public BaseProgressBarView {
 public:
  engine::ui::Image* image = nullptr;

  void Report(float value) override;
  void ReportToZero(float value) override;
};

}  // namespace app
