#pragma once
#include <memory>
#include <string>

#include "app/widgets/ImageSpriteController.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace app {

// An image shell with a loading indicator. Its sprite source by file key is not settled yet: a load
// yields no sprite, so a finished load hides the indicator and leaves the image empty.
class ImageLoader : public engine::Component {
 public:
  ImageSpriteController* _image = nullptr;
  engine::GameObject* _loadingState = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Starts and returns at once; a cancelled load ends quietly with the indicator still shown.
  void Load(std::string fileKey);
  void Cancel();
  void SetLoadingState();

  bool IsLoading() const { return _cancellationToken != nullptr; }

 private:
  engine::Task<void> LoadAsync(std::string fileKey);
  engine::Task<engine::SpritePtr> LoadSprite(const std::string& fileKey, engine::CancellationToken token);

  std::shared_ptr<engine::CancellationTokenSource> _cancellationToken;
  bool _stateSet = false;
};

}  // namespace app
