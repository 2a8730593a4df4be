#include "app/ads/InterAdWaterfall.h"

namespace app {

void InterAdWaterfall::ShowAd(AdsResultAction resultAction) {
  if (IAds* ads = GetLoadedAd()) {
    // The unit alone answers, Error included: no other unit is tried for this request.
    ads->ShowAd(std::move(resultAction));
    return;
  }
  if (resultAction) resultAction(AdsResult::NotReady);
}

}  // namespace app
