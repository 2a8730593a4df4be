#include "app/widgets/ImagesScrollRect.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace app {

FixedScrollRect* ImagesScrollRect::ScrollRect() const { return GetComponent<FixedScrollRect>(); }

void ImagesScrollRect::LoadImages(std::vector<std::string> assetReferences) {
  LoadImagesAsync(std::move(assetReferences));
}

engine::Task<void> ImagesScrollRect::LoadImagesAsync(std::vector<std::string> assetReferences) {
  auto lifetime = DestroyToken();
  for (auto& reference : assetReferences) {
    auto* fixed = ScrollRect();
    auto* content = fixed && fixed->ScrollRect() ? fixed->ScrollRect()->Content() : nullptr;
    if (!content || !imageTemplate) co_return;
    AssetImageLoader* copy = imageTemplate(&content->gameObject());
    if (copy) {
      copy->gameObject().Transform().SetAsLastSibling();
      copy->Load(reference);
    }
    co_await engine::NextFrame(lifetime);
  }
}

}  // namespace app
