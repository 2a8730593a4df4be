#include "app/widgets/ImageSpriteController.h"

#include "engine/scene/GameObject.h"

namespace app {

engine::ui::Image* ImageSpriteController::ImageWidget() {
  if (!_image) _image = GetComponent<engine::ui::Image>();
  return _image;
}

engine::SpritePtr ImageSpriteController::Sprite() {
  auto* image = ImageWidget();
  return image ? image->GetSprite() : nullptr;
}

void ImageSpriteController::SetSprite(engine::SpritePtr sprite) {
  if (auto* image = ImageWidget()) image->SetSprite(sprite);
  if (SpriteChanged.HasSubscribers()) SpriteChanged.Invoke(sprite);
}

}  // namespace app
