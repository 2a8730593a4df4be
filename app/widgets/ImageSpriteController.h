#pragma once
#include "engine/async/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace app {

// Holds the sprite of the image on its object and announces every change.
class ImageSpriteController : public engine::Component {
 public:
  engine::Event<engine::SpritePtr> SpriteChanged;

  engine::SpritePtr Sprite();
  void SetSprite(engine::SpritePtr sprite);

 private:
  engine::ui::Image* ImageWidget();
  engine::ui::Image* _image = nullptr;
};

}  // namespace app
