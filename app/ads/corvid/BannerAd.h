#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "app/ads/IBanner.h"
#include "app/ads/corvid/RequestRetryDelayer.h"
#include "engine/sdk/CorvidBannerView.h"

namespace app {
class CorvidController;
}

namespace app::corvid {

// Network A's banner: a standard banner view at the bottom of the screen. It hides a freshly loaded
// view before raising OnLoadedEvent (on network A's thread) and raises it only for the first load
// of a view, not for its refreshes. Failed loads are retried like the full-screen formats.
class BannerAd final : public IBanner, public std::enable_shared_from_this<BannerAd> {
 public:
  explicit BannerAd(CorvidController* corvidController);
  ~BannerAd() override;

  engine::Event<IBanner*>& OnLoadedEvent() override { return _onLoadedEvent; }
  void Show() override;
  void Hide() override;
  float HeightInPixels() const override;
  void LoadAd();

  bool IsLoading() const { return _isLoading; }
  bool IsRecieveNoFill() const { return _isRecieveNoFill; }
  std::shared_ptr<engine::sdk::CorvidBannerView> View() const;

 private:
  void OnLoaded();
  void OnFailedToLoad(const engine::sdk::CorvidAdError& error);
  void RetryAfterDelay();

  RequestRetryDelayer _retryDelayer{3};
  CorvidController* _corvidController;
  mutable std::mutex _viewMutex;  // the view's events come on network A's thread
  std::shared_ptr<engine::sdk::CorvidBannerView> _bannerAd;
  engine::Event<>::Id _loadedSubscription = 0;
  std::atomic<bool> _isLoading{false};
  std::atomic<bool> _isRecieveNoFill{false};
  engine::Event<IBanner*> _onLoadedEvent;
};

}  // namespace app::corvid
