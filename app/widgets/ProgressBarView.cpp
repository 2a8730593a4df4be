#include "app/widgets/ProgressBarView.h"

#include <algorithm>

namespace app {

void ProgressBarView::Report(float value) {
  if (image) image->SetFillAmount(std::min(value, 1.0f));
}

void ProgressBarView::ReportToZero(float value) {
  if (image) image->SetFillAmount(std::max(value, 0.0f));
}

}  // namespace app
