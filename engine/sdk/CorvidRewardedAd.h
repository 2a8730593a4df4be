#pragma once
#include "engine/sdk/CorvidFullScreenAd.h"

namespace engine::sdk {

// Corvid's rewarded ad: counts down on screen and grants its reward after the configured
// `rewardAfter` seconds; the user may close it before then, and then no reward comes.
class CorvidRewardedAd final : public CorvidFullScreenAd {
 public:
  using Callback = std::function<void(std::shared_ptr<CorvidRewardedAd>, std::optional<CorvidAdError>)>;
  static void Load(const std::string& adUnitId, const CorvidAdRequest& request, Callback callback);
  // `onReward` is called on an SDK thread when the reward is granted.
  void Show(std::function<void(const CorvidReward&)> onReward);

 private:
  friend class CorvidFullScreenAd;
  explicit CorvidRewardedAd(const std::string& adUnitId);
};

}  // namespace engine::sdk
