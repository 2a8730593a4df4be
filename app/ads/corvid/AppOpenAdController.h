#pragma once
#include "app/ads/corvid/CorvidFullScreenAdapter.h"

namespace app::corvid {

// Network A's app-open ad. Stops time-driven animation while it is on screen.
class AppOpenAdController final : public CorvidFullScreenAdapter {
 public:
  explicit AppOpenAdController(CorvidController* corvidController);
  void ShowAd(AdsResultAction resultAction) override;

 protected:
  const std::string& AdUnitId() const override;
  void RequestLoad(const std::string& adUnitId, LoadCallback callback) override;
  void BeforeResult() override;
};

}  // namespace app::corvid
