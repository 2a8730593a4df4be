#pragma once
#include "app/widgets/LoadingBar.h"
#include "engine/ui/Image.h"

namespace app {

// A loading bar shown by an image's fill amount (kept within 0 to 1 by the image); without an
// image it shows nothing.
class ImageLoadingBar : public LoadingBar {
 public:
  engine::ui::Image* _image = nullptr;

  void UpdateProgress(float value) override;
};

}  // namespace app
