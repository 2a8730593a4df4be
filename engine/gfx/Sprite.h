#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// A region of a texture drawn by images. `rect` is in texture pixels; `key` is the asset address it came from.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string key;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
