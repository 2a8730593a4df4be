#pragma once
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"

namespace app {

// Fades a graphic's colour alpha with the default ease; a duration of 0 sets it at once. The
// tween is linked to the graphic, so it dies with it.
engine::TweenerPtr FadeGraphic(engine::ui::Graphic& graphic, float to, float duration);

}  // namespace app
