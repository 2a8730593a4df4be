/*
 * Requests the banner and passes the SDK's answers on through weak references, so an answer that
 * comes after this object is gone does nothing. LoadAd has no effect until the SDK is initialised.
 * Show and Hide act on the SDK's banner directly; the object itself keeps just the first-load flag
 * and the event.
 */
#include "app/ads/tallow/BannerAd.h"

#include "engine/core/Log.h"
#include "engine/sdk/TallowAds.h"
#include "engine/sdk/TallowBanner.h"

namespace app::tallow {

using engine::sdk::TallowBanner;

void BannerAd::LoadAd() {
  if (!engine::sdk::TallowAds::IsInitialized()) return;
  std::weak_ptr<BannerAd> weak = weak_from_this();
  engine::sdk::TallowBannerLoadOptions options;
  options.loadCallback = [weak] {
    if (auto self = weak.lock()) self->OnLoaded();
  };
  options.errorCallback = [weak](const std::string& message) {
    if (auto self = weak.lock()) self->OnFailedToLoad(message);
  };
  TallowBanner::SetPosition(engine::sdk::TallowBannerPosition::BottomCenter);
  TallowBanner::Load(PlacementId, options);
}

void BannerAd::OnLoaded() {
  if (_isBannerLoaded) return;
  // Hidden before the event is raised, so a subscriber that calls Show from it is not undone here.
  Hide();
  _onLoadedEvent.Invoke(this);
  _isBannerLoaded = true;
}

void BannerAd::OnFailedToLoad(const std::string& message) {
  engine::Log::Plain("Tallow banner ad failed to load: " + message);
}

void BannerAd::Show() { TallowBanner::Show(PlacementId); }

void BannerAd::Hide() { TallowBanner::Hide(false); }

float BannerAd::HeightInPixels() const { return TallowBanner::HeightInPixels(); }

}  // namespace app::tallow
