/*
 * Copies the sprite's fields, then swaps the texture still shared with the source for a copy; null
 * gives null.
 */
#include "app/widgets/SpriteCloner.h"

namespace app {

engine::SpritePtr SpriteCloner::Clone(const engine::SpritePtr& sprite) {
  if (!sprite) return nullptr;
  auto copy = std::make_shared<engine::Sprite>(*sprite);
  if (sprite->texture) copy->texture = sprite->texture->Copy();
  return copy;
}

}  // namespace app
