#include "engine/sdk/CorvidRewardedAd.h"

namespace engine::sdk {

CorvidRewardedAd::CorvidRewardedAd(const std::string& adUnitId)
    : CorvidFullScreenAd(CorvidFullScreenFormat::Rewarded, adUnitId) {}

void CorvidRewardedAd::Load(const std::string& adUnitId, const CorvidAdRequest&, Callback callback) {
  LoadAs<CorvidRewardedAd>(CorvidFullScreenFormat::Rewarded, adUnitId, std::move(callback));
}

void CorvidRewardedAd::Show(std::function<void(const CorvidReward&)> onReward) {
  ShowFormat(onReward ? std::move(onReward) : [](const CorvidReward&) {});
}

}  // namespace engine::sdk
