/*
 * Wraps the given texture without copying it, so sprite and caller share it; 200 by 100 pixels
 * make 2 by 1 units, and null gives null.
 */
#include "app/widgets/Texture2DConverterToSprite.h"

namespace app {

engine::SpritePtr Texture2DConverterToSprite::Convert(const engine::TexturePtr& texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->rect = engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  sprite->pivot = {0.5f, 0.5f};
  sprite->pixelsPerUnit = 100.0f;
  return sprite;
}

}  // namespace app
