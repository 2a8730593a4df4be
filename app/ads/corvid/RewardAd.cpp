/*
 * Shows a rewarded ad and ends the show on the reward or the close, whichever reaches the main
 * thread first. Both handlers compare their ad with the held one, and the reload after a result
 * releases that ad, so the later event finds no match and is dropped.
 */
#include "app/ads/corvid/RewardAd.h"

#include "app/ads/corvid/CorvidController.h"
#include "engine/sdk/CorvidMobileAds.h"
#include "engine/sdk/CorvidRewardedAd.h"

namespace app::corvid {

using engine::sdk::CorvidRewardedAd;

RewardAd::RewardAd(CorvidController* corvidController)
    : CorvidFullScreenAdapter(corvidController, "Corvid reward ad LoadAdError message is ") {}

const std::string& RewardAd::AdUnitId() const { return Controller().Keys.RewardedAdId; }

void RewardAd::RequestLoad(const std::string& adUnitId, LoadCallback callback) {
  CorvidRewardedAd::Load(adUnitId, {}, [callback = std::move(callback)](std::shared_ptr<CorvidRewardedAd> ad, auto error) {
    callback(std::move(ad), std::move(error));
  });
}

void RewardAd::ShowAd(AdsResultAction resultAction) {
  KeepResultAction(std::move(resultAction));
  auto ad = HeldAd();
  if (!ad || !ad->CanShowAd()) {
    OnAdResult(AdsResult::NotReady);
    return;
  }
  std::weak_ptr<CorvidFullScreenAdapter> weakSelf = weak_from_this();
  std::weak_ptr<Ad> weakAd = ad;
  // The reward comes on network A's thread.
  static_cast<CorvidRewardedAd&>(*ad).Show([weakSelf, weakAd](const engine::sdk::CorvidReward&) {
    engine::sdk::CorvidMobileAds::RunOnMainThread([weakSelf, weakAd] {
      // Casting an empty pointer gives an empty pointer, so the check below also covers an adapter
      // that is gone.
      auto self = std::static_pointer_cast<RewardAd>(weakSelf.lock());
      auto shown = weakAd.lock();
      if (self && shown) self->HandleUserEarnedReward(shown);
    });
  });
}

void RewardAd::HandleUserEarnedReward(const std::shared_ptr<Ad>& ad) {
  if (HeldAd() != ad) return;  // that show has already ended
  OnAdResult(AdsResult::Watched);
  // LoadAd lets go of the ad even when a guard then stops the request, so the close that follows
  // is ignored after a no fill as well.
  LoadAd();
}

void RewardAd::OnClosed(const std::shared_ptr<Ad>& ad) {
  // After a reward the ad was already released by the reload, so a close here is an early one.
  if (HeldAd() != ad) return;
  OnAdResult(AdsResult::NotReady);
  LoadAd();
}

}  // namespace app::corvid
