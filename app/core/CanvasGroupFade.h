#pragma once
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"

namespace app {

// Fades a whole group (a screen, a popup) with the default ease; the tween is linked to the group,
// so it dies with it.
engine::TweenerPtr FadeCanvasGroup(engine::ui::CanvasGroup& group, float to, float duration);

}  // namespace app
