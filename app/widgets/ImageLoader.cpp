#include "app/widgets/ImageLoader.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace app {

// The fields may be wired after the component was added, so the first state is set once they are.
void ImageLoader::Awake() {
  if (_image || _loadingState) SetLoadingState();
}

void ImageLoader::Start() {
  if (!_stateSet && !IsLoading()) SetLoadingState();
}

void ImageLoader::SetLoadingState() {
  _stateSet = true;
  if (_loadingState) _loadingState->SetActive(true);
  if (_image) _image->SetSprite(nullptr);
}

void ImageLoader::Load(std::string fileKey) { LoadAsync(std::move(fileKey)); }

engine::Task<void> ImageLoader::LoadAsync(std::string fileKey) {
  auto source = std::make_shared<engine::CancellationTokenSource>(
      engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
  _cancellationToken = source;
  auto token = source->Token();
  auto lifetime = DestroyToken();
  engine::SpritePtr sprite;
  bool cancelled = false;
  try {
    sprite = co_await engine::WithCancellation(LoadSprite(fileKey, token), token);
  } catch (const engine::OperationCanceledException&) {
    cancelled = true;
  }
  // Destroyed meanwhile: nothing of this object may be touched.
  if (lifetime.IsCancellationRequested()) co_return;
  if (!cancelled && !token.IsCancellationRequested()) {
    if (_loadingState) _loadingState->SetActive(false);
    if (_image) _image->SetSprite(sprite);
  }
  if (_cancellationToken == source) _cancellationToken.reset();
}

engine::Task<engine::SpritePtr> ImageLoader::LoadSprite(const std::string&, engine::CancellationToken) {
  return engine::FromResult<engine::SpritePtr>(nullptr);
}

void ImageLoader::Cancel() {
  if (_cancellationToken) _cancellationToken->Cancel();
}

void ImageLoader::OnDestroy() { Cancel(); }

}  // namespace app
