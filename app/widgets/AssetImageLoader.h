#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/content/AssetHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace app {

// An image that loads its sprite from the asset store by key and fades it in. It owns at most one
// load for its whole life (a second Load shows the first asset again) and releases it when
// destroyed, also while the load is still running.
class AssetImageLoader : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;

  // Completes when the sprite is shown and its fade-in has started; a failed load shows no sprite,
  // still fading in. Ends by cancellation, touching nothing, when the object is destroyed meanwhile.
  engine::Task<void> Load(std::string assetReference);

  bool IconLoaded() const { return _iconLoaded; }
  const engine::SpriteHandle& IconHandle() const { return _iconHandle; }

  void OnDestroy() override;

 private:
  engine::Task<engine::SpritePtr> LoadSpriteAsync(std::string assetReference);
  void Fade(float to, float duration);

  bool _iconLoaded = false;
  engine::SpriteHandle _iconHandle;
  engine::TweenerPtr _fade;
};

}  // namespace app
