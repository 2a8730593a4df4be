#pragma once
#include "engine/gfx/Sprite.h"

namespace app {

// A sprite over the whole texture, centred pivot, 100 pixels per unit.
class Texture2DConverterToSprite {
 public:
  static engine::SpritePtr Convert(const engine::TexturePtr& texture);
};

}  // namespace app
