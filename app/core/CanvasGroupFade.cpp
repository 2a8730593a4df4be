#include "app/core/CanvasGroupFade.h"

#include "engine/tween/TweenFactories.h"

namespace app {

engine::TweenerPtr FadeCanvasGroup(engine::ui::CanvasGroup& group, float to, float duration) {
  auto* target = &group;
  return engine::TweenFloat(
      group, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, to, duration);
}

}  // namespace app
