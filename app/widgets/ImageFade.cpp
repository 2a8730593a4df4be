#include "app/widgets/ImageFade.h"

#include "engine/tween/TweenFactories.h"

namespace app {

engine::TweenerPtr FadeGraphic(engine::ui::Graphic& graphic, float to, float duration) {
  auto* target = &graphic;
  if (duration <= 0.0f) {
    target->SetAlpha(to);
    return nullptr;
  }
  return engine::TweenFloat(
      graphic, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to, duration);
}

}  // namespace app
