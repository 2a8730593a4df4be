#include "app/widgets/ImageLoadingBar.h"

namespace app {

void ImageLoadingBar::UpdateProgress(float value) {
  if (_image) _image->SetFillAmount(value);
}

}  // namespace app
