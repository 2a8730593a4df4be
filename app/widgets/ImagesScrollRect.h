#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/widgets/AssetImageLoader.h"
#include "app/widgets/FixedScrollRect.h"
#include "engine/scene/Component.h"

namespace app {

// A picture strip: one AssetImageLoader per asset reference, added to the content of the snapping
// scroll view on the same object, one per frame, each fading in when its own sprite arrives.
class ImagesScrollRect : public engine::Component {
 public:
  // Builds one image under the given parent (the template).
  std::function<AssetImageLoader*(engine::GameObject*)> imageTemplate;

  FixedScrollRect* ScrollRect() const;

  // Starts the loading and returns at once. Only adds images; never removes existing children.
  void LoadImages(std::vector<std::string> assetReferences);

 private:
  engine::Task<void> LoadImagesAsync(std::vector<std::string> assetReferences);
};

}  // namespace app
