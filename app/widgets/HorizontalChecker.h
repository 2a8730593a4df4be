#pragma once
#include "app/widgets/BaseChecker.h"

namespace app {

// The last child is on screen once its left edge is left of the view's right edge.
class HorizontalChecker : public BaseChecker {
 public:
  using BaseChecker::BaseChecker;
  bool NeedAddLast(const Corners& scrollWorldCorners, const Corners& lastChildWorldCorners) const override;
};

}  // namespace app
