/*
 * Gives a rewarded-ad request to the first loaded unit, or answers NotReady at once.
 */
#include "app/ads/RewardAdWaterfall.h"

namespace app {

void RewardAdWaterfall::ShowAd(AdsResultAction resultAction) {
  if (IAds* ads = GetLoadedAd()) {
    ads->ShowAd(std::move(resultAction));
    return;
  }
  if (resultAction) resultAction(AdsResult::NotReady);
}

}  // namespace app
