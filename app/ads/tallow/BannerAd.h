#pragma once
#include <memory>

#include "app/ads/IBanner.h"

namespace app::tallow {

// Network B's banner ("Banner_Android") at the bottom centre. Only its first load counts: it hides
// the banner and raises OnLoadedEvent then, and ignores later loads. A failed load is logged and
// not retried.
class BannerAd final : public IBanner, public std::enable_shared_from_this<BannerAd> {
 public:
  static constexpr const char* PlacementId = "Banner_Android";

  engine::Event<IBanner*>& OnLoadedEvent() override { return _onLoadedEvent; }
  void Show() override;
  void Hide() override;
  float HeightInPixels() const override;
  void LoadAd();

 private:
  void OnLoaded();
  void OnFailedToLoad(const std::string& message);

  bool _isBannerLoaded = false;
  engine::Event<IBanner*> _onLoadedEvent;
};

}  // namespace app::tallow
