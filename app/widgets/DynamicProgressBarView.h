#pragma once
#include "app/widgets/ProgressBarView.h"
#include "engine/tween/Tweener.h"

namespace app {

// A progress bar that can also grow or shrink its fill by an amount with a tween (default ease).
class DynamicProgressBarView : public ProgressBarView {
 public:
  // Tweens the fill from where it is by `value`, kept within 0 to 1, over `duration` seconds.
  // Nothing for a change of 0 or without an image. Returns the tween (null when none started).
  engine::TweenerPtr IncreaseAnimate(float duration, float value);
};

}  // namespace app
