#include "app/widgets/AssetImageLoader.h"

#include "app/widgets/IconSpriteAwaiter.h"
#include "app/widgets/ImageFade.h"
#include "app/widgets/PictureSlot.h"
#include "engine/content/AssetStore.h"

namespace app {

void AssetImageLoader::Fade(float to, float duration) {
  if (!image) return;
  if (_fade) _fade->Kill();
  _fade = FadeGraphic(*image, to, duration);
}

engine::Task<void> AssetImageLoader::Load(std::string assetReference) {
  Fade(0.0f, 0.0f);
  engine::SpritePtr sprite = co_await LoadSpriteAsync(std::move(assetReference));
  if (image) image->SetSprite(sprite);
  Fade(1.0f, 1.0f);
}

engine::Task<engine::SpritePtr> AssetImageLoader::LoadSpriteAsync(std::string assetReference) {
  if (_iconLoaded && _iconHandle.IsValid()) co_return _iconHandle.Result();
  // A second load while the first still runs joins it instead of starting another.
  if (_iconHandle.Status() == engine::AsyncOperationStatus::Failed) {
    engine::AssetStore::Main().Release(_iconHandle);
    _iconHandle = {};
  }
  if (!_iconHandle.IsValid()) {
    engine::Vec2 slot = image ? PictureSlot::PixelSize(*image) : engine::Vec2{0, 0};
    _iconHandle = engine::AssetStore::Main().LoadAssetAsync<engine::Sprite>(assetReference, slot);
  }
  engine::SpritePtr sprite = co_await AwaitIconSprite(_iconHandle, DestroyToken());
  if (sprite) _iconLoaded = true;
  co_return sprite;
}

void AssetImageLoader::OnDestroy() {
  // Released whether or not the load finished: a pending reference goes when it completes.
  if (_iconHandle.IsValid()) engine::AssetStore::Main().Release(_iconHandle);
  _iconHandle = {};
  _iconLoaded = false;
}

}  // namespace app
