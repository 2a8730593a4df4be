/*
 * Gathers banner units and settles on one of them under a single mutex. A unit's first load event
 * leads to InitializeFirstLoadedBanner, and Show and Hide forward to the unit chosen there. The
 * wanted visibility is stored even while no unit is chosen.
 */
#include "app/ads/BannerAdWaterfall.h"

namespace app {

void BannerAdWaterfall::AddLastToWaterfall(IBanner* banner) {
  // Held over both steps, so a load reported from another thread cannot search the list before its
  // entry is in it.
  std::lock_guard lock(_mutex);
  auto id = banner->OnLoadedEvent().Add([this](IBanner* loaded) { InitializeFirstLoadedBanner(loaded); });
  _bannerAds.push_back({banner, id});
}

void BannerAdWaterfall::Show() {
  std::lock_guard lock(_mutex);
  _isShow = true;
  if (_firstLoadedBanner) _firstLoadedBanner->Show();
}

void BannerAdWaterfall::Hide() {
  std::lock_guard lock(_mutex);
  _isShow = false;
  if (_firstLoadedBanner) _firstLoadedBanner->Hide();
}

IBanner* BannerAdWaterfall::FirstLoadedBanner() const {
  std::lock_guard lock(_mutex);
  return _firstLoadedBanner;
}

bool BannerAdWaterfall::IsShow() const {
  std::lock_guard lock(_mutex);
  return _isShow;
}

float BannerAdWaterfall::ShownHeightInPixels() const {
  std::lock_guard lock(_mutex);
  return _firstLoadedBanner && _isShow ? _firstLoadedBanner->HeightInPixels() : 0.0f;
}

void BannerAdWaterfall::InitializeFirstLoadedBanner(IBanner* firstLoadedBanner) {
  std::lock_guard lock(_mutex);
  // Each unit is considered once, at its first load.
  for (const Entry& entry : _bannerAds) {
    if (entry.banner == firstLoadedBanner) {
      firstLoadedBanner->OnLoadedEvent().Remove(entry.subscription);
      break;
    }
  }
  // With A loaded first, a later load of B ends here: B is hidden and A stays.
  if (_firstLoadedBanner) {
    firstLoadedBanner->Hide();
    return;
  }
  _firstLoadedBanner = firstLoadedBanner;
  if (_isShow) _firstLoadedBanner->Show();
}

}  // namespace app
