#pragma once
#include "app/widgets/RoundingLoadingElement.h"

namespace app {

// A spinner whose arc grows to maxFillAmount and shrinks to minFillAmount without end, each half of
// the swing taking fillSpeed seconds, while it turns as the base does.
class StaticRoundingLoadingElement : public RoundingLoadingElement {
 public:
  float maxFillAmount = 0.8f;  // 0 to 1

  void Start() override;

 private:
  void StartFillToMax();
  void StartFillToMin();
};

}  // namespace app
