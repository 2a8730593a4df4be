/*
 * Keeps an aspect ratio fitter in step with the sprite of the controller on the same object, from
 * Awake until OnDestroy.
 */
#include "app/widgets/ImageARFRatioChanger.h"

#include "engine/scene/GameObject.h"

namespace app {

void ImageARFRatioChanger::Awake() {
  _aspectRatioFitter = GetComponent<engine::ui::AspectRatioFitter>();
  _controller = GetComponent<ImageSpriteController>();
  if (!_controller) return;
  // Applies the sprite already set, for which no change event will come.
  OnSpriteChanged(_controller->Sprite());
  _subscription = _controller->SpriteChanged.Add([this](engine::SpritePtr sprite) { OnSpriteChanged(sprite); });
}

void ImageARFRatioChanger::OnDestroy() {
  if (_controller && _subscription) _controller->SpriteChanged.Remove(_subscription);
}

void ImageARFRatioChanger::OnSpriteChanged(const engine::SpritePtr& sprite) {
  if (!_aspectRatioFitter) return;
  bool shaped = sprite && sprite->rect.height > 0.0f;
  // A 300 by 200 sprite gives 1.5; the fallback also avoids dividing by a zero height.
  _aspectRatioFitter->SetAspectRatio(shaped ? sprite->rect.width / sprite->rect.height : 2.0f);
}

}  // namespace app
