#pragma once
#include <functional>
#include <memory>

#include "app/addons/AddonDto.h"
#include "engine/async/CancellationToken.h"
#include "engine/content/AssetHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

// One card of the add-on list: the add-on's localised name and its icon, fading in once loaded.
// Pooled: a card is disposed (icon released, listeners removed) and later reinitialised with
// another record. An icon that arrives after Dispose or a new record is dropped, never shown.
class AddonListCardView : public engine::Component {
 public:
  engine::ui::Button* openAddonButton = nullptr;
  engine::ui::Image* previewImage = nullptr;
  engine::ui::Text* addonNameText = nullptr;

  const AddonDtoPtr& CardAddonDto() const { return _cardAddonDto; }
  void SetCardAddonDto(AddonDtoPtr addon) { _cardAddonDto = std::move(addon); }
  bool IconLoaded() const { return _iconLoaded; }
  const engine::SpriteHandle& IconHandle() const { return _iconHandle; }

  void Initialize(AddonDtoPtr cardAddon);
  // Started without being awaited by the pool and by Initialize.
  engine::Task<void> SetAddonData();
  void SetupEventListeners(std::function<void(AddonDtoPtr)> onOpenAddonButtonClicked);
  void Dispose();

  void OnDestroy() override;

 private:
  engine::Task<engine::SpritePtr> LoadSpriteAsync(std::string assetReference, engine::CancellationToken token);
  void StopLoad();
  void ReleaseIcon();

  AddonDtoPtr _cardAddonDto;
  engine::SpriteHandle _iconHandle;
  bool _iconLoaded = false;
  engine::TweenerPtr _fade;
  // Cancelled when the card is disposed or gets a new record: that run's late icon is dropped.
  std::shared_ptr<engine::CancellationTokenSource> _loadSource;
};

}  // namespace app
