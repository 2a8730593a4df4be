/*
 * Passes progress to the slider unscaled, and drops it while no slider is set.
 */
#include "app/widgets/SliderLoadingBar.h"

namespace app {

void SliderLoadingBar::UpdateProgress(float value) {
  if (_loadingBar) _loadingBar->SetValue(value);
}

}  // namespace app
