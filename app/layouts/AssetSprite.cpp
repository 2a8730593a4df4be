#include "app/layouts/AssetSprite.h"

#include "engine/content/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace app {

void AssetSprite::Start() {
  if (key.empty()) return;
  _handle = engine::AssetStore::Main().LoadAssetAsync<engine::Sprite>(key);
  auto handle = _handle;
  auto token = DestroyToken();
  auto* image = gameObject().GetComponent<engine::ui::Image>();
  if (!handle.Operation()) return;
  handle.Task().OnCompleted([handle, token, image] {
    if (token.IsCancellationRequested()) return;
    handle.Task().MarkObserved();
    if (handle.Status() == engine::AsyncOperationStatus::Succeeded) {
      if (image) {
        image->SetSprite(handle.Result());
        image->SetEnabled(true);
      }
    } else {
      engine::Log::Error("Cannot load picture " + handle.Key());
    }
  });
}

void AssetSprite::OnDestroy() {
  if (_handle.IsValid()) _handle.Release();
}

}  // namespace app
