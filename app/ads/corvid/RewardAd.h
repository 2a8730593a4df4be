#pragma once
#include "app/ads/corvid/CorvidFullScreenAdapter.h"

namespace app::corvid {

// Network A's rewarded ad: the reward is the end of the show (Watched). The user may close the ad
// before the reward; that ends the show with NotReady (nothing was earned, so no cooldown starts),
// so every show still ends with exactly one result.
class RewardAd final : public CorvidFullScreenAdapter {
 public:
  explicit RewardAd(CorvidController* corvidController);
  void ShowAd(AdsResultAction resultAction) override;

 protected:
  const std::string& AdUnitId() const override;
  void RequestLoad(const std::string& adUnitId, LoadCallback callback) override;
  void OnClosed(const std::shared_ptr<Ad>& ad) override;

 private:
  void HandleUserEarnedReward(const std::shared_ptr<Ad>& ad);
};

}  // namespace app::corvid
