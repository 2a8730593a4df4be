/*
 * Fills a card in two steps: the name is set at once, while the icon is loaded by a coroutine and
 * then faded in. A new run first cancels the token source of the previous one, and its own source
 * is linked to the card's destruction. The icon's handle outlives the run that loaded it; Dispose,
 * OnDestroy or the next load gives it back.
 */
#include "app/addons/AddonList/AddonListCardView.h"

#include "app/widgets/IconSpriteAwaiter.h"
#include "app/widgets/ImageFade.h"
#include "app/widgets/PictureSlot.h"
#include "engine/content/AssetStore.h"
#include "engine/content/LocalizedString.h"

namespace app {

void AddonListCardView::Initialize(AddonDtoPtr cardAddon) {
  _cardAddonDto = std::move(cardAddon);
  SetAddonData();
}

engine::Task<void> AddonListCardView::SetAddonData() {
  StopLoad();
  // The run keeps its own reference, so replacing the card's record meanwhile does not change what
  // this run works on.
  auto addon = _cardAddonDto;
  if (!addon) co_return;
  _loadSource = std::make_shared<engine::CancellationTokenSource>(
      engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
  auto token = _loadSource->Token();

  if (addonNameText) {
    addonNameText->SetText(
        engine::LocalizedString(addon->AddonTableReference(), addon->NameLocalizationKey()).GetLocalizedString());
  }
  // A fade left over from an earlier run would compete with the new one for the same image.
  if (_fade) _fade->Kill();
  if (previewImage) FadeGraphic(*previewImage, 0.0f, 0.0f);
  engine::SpritePtr sprite = co_await LoadSpriteAsync(addon->IconSprite(), token);
  if (previewImage) {
    previewImage->SetSprite(sprite);
    _fade = FadeGraphic(*previewImage, 1.0f, 1.0f);
  }
}

engine::Task<engine::SpritePtr> AddonListCardView::LoadSpriteAsync(std::string assetReference,
                                                                   engine::CancellationToken token) {
  // The held icon is returned without comparing assetReference, so a card must be disposed before
  // it takes a different record.
  if (_iconLoaded && _iconHandle.IsValid()) co_return _iconHandle.Result();
  ReleaseIcon();
  engine::Vec2 slot = previewImage ? PictureSlot::PixelSize(*previewImage) : engine::Vec2{0, 0};
  _iconHandle = engine::AssetStore::Main().LoadAssetAsync<engine::Sprite>(assetReference, slot);
  engine::SpritePtr sprite = co_await AwaitIconSprite(_iconHandle, token);
  // A null sprite leaves the flag false, and the next call loads again.
  if (sprite) _iconLoaded = true;
  co_return sprite;
}

void AddonListCardView::SetupEventListeners(std::function<void(AddonDtoPtr)> onOpenAddonButtonClicked) {
  if (!openAddonButton) return;
  // The record is read at the moment of the click, not when the listener is added.
  openAddonButton->onClick.Add([this, callback = std::move(onOpenAddonButtonClicked)] {
    if (callback) callback(_cardAddonDto);
  });
}

void AddonListCardView::StopLoad() {
  if (_loadSource) {
    // Emptying the field before cancelling means that code run by Cancel finds no source to cancel
    // again.
    auto source = std::move(_loadSource);
    source->Cancel();
  }
}

void AddonListCardView::ReleaseIcon() {
  // Also a load still running: its reference goes when it completes, so nothing leaks.
  if (_iconHandle.IsValid()) engine::AssetStore::Main().Release(_iconHandle);
  _iconHandle = {};
  _iconLoaded = false;
}

void AddonListCardView::Dispose() {
  StopLoad();
  ReleaseIcon();
  // Listeners are added without replacing earlier ones, so a reused card would otherwise still
  // call its previous presenter.
  if (openAddonButton) openAddonButton->onClick.Clear();
}

void AddonListCardView::OnDestroy() {
  StopLoad();
  ReleaseIcon();
}

}  // namespace app
