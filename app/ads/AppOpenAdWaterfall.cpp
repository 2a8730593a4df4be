/*
 * Shows the first loaded app-open unit and refuses further requests until its result arrives.
 */
#include "app/ads/AppOpenAdWaterfall.h"

namespace app {

void AppOpenAdWaterfall::ShowAd(AdsResultAction resultAction) {
  if (!_isAppOpenClosed) return;
  IAds* ads = GetLoadedAd();
  if (!ads) {
    if (resultAction) resultAction(AdsResult::NotReady);
    return;
  }
  // Set before the call: if a unit answers inside ShowAd, setting it afterwards would leave the
  // flag false.
  _isAppOpenClosed = false;
  ads->ShowAd([this, resultAction = std::move(resultAction)](AdsResult result) {
    if (resultAction) resultAction(result);
    _isAppOpenClosed = true;
  });
}

}  // namespace app
