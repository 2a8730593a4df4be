#pragma once
#include "app/widgets/ImageSpriteController.h"
#include "engine/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/AspectRatioFitter.h"

namespace app {

// Keeps the aspect-ratio fitter on its object at the shape of the image's sprite (2 without one).
class ImageARFRatioChanger : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnSpriteChanged(const engine::SpritePtr& sprite);

 private:
  engine::ui::AspectRatioFitter* _aspectRatioFitter = nullptr;
  ImageSpriteController* _controller = nullptr;
  engine::Event<engine::SpritePtr>::Id _subscription = 0;
};

}  // namespace app
