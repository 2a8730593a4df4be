/*
 * Tweens the image's fill by a relative amount, through callbacks that hold the image and not this
 * view.
 */
#include "app/widgets/DynamicProgressBarView.h"

#include "engine/scene/Math.h"
#include "engine/tween/TweenFactories.h"

namespace app {

engine::TweenerPtr DynamicProgressBarView::IncreaseAnimate(float duration, float value) {
  if (value == 0.0f || !image) return nullptr;
  engine::ui::Image* target = image;
  // A fill of 0.8 raised by 0.5 heads for 1.
  float to = engine::Clamp01(target->FillAmount() + value);
  return engine::TweenFloat(
      *target, [target] { return target->FillAmount(); }, [target](float fill) { target->SetFillAmount(fill); }, to,
      duration);
}

}  // namespace app
