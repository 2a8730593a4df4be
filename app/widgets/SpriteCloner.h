#pragma once
#include "engine/gfx/Sprite.h"

namespace app {

// A copy of a sprite that owns its own texture, independent of the asset it came from.
class SpriteCloner {
 public:
  static engine::SpritePtr Clone(const engine::SpritePtr& sprite);
};

}  // namespace app
