#pragma once
#include "app/ads/corvid/CorvidFullScreenAdapter.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace app::corvid {

// Network A's interstitial. While it is on screen time-driven animation stops and the app's
// blocking overlay swallows every touch.
class InterAd final : public CorvidFullScreenAdapter {
 public:
  explicit InterAd(CorvidController* corvidController);
  void ShowAd(AdsResultAction resultAction) override;

  // The touch-blocking overlay, set by the ads controller.
  engine::Ref<engine::ui::CanvasGroup> BlockingImage;

 protected:
  const std::string& AdUnitId() const override;
  void RequestLoad(const std::string& adUnitId, LoadCallback callback) override;
  void BeforeResult() override { UnblockScreen(); }

 private:
  void BlockScreen();
  void UnblockScreen();
};

}  // namespace app::corvid
