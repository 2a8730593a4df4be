#pragma once
#include "app/widgets/BaseChecker.h"

namespace app {

// The last child is on screen once its top edge is above the view's bottom edge.
class VerticalChecker : public BaseChecker {
 public:
  using BaseChecker::BaseChecker;
  bool NeedAddLast(const Corners& scrollWorldCorners, const Corners& lastChildWorldCorners) const override;
};

}  // namespace app
