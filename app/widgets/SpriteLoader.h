#pragma once
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Math.h"

namespace app {

// Loads a picture file of the packaged archive into a sprite, decoding off the main thread.
class SpriteLoader {
 public:
  static constexpr engine::Vec2 _centerPivot{0.5f, 0.5f};

  // Fails with the decoder's error when the file cannot be read or decoded, and with a
  // cancellation when the token fires first.
  static engine::Task<engine::SpritePtr> LoadSpriteFromFile(std::string path, engine::CancellationToken token);

 private:
  static engine::Task<engine::TexturePtr> LoadTextureFromFile(std::string filePath, engine::CancellationToken token);
};

}  // namespace app
