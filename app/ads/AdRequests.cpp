#include "app/ads/AdRequests.h"

#include <memory>
#include <utility>

#include "app/ads/AdsController.h"

namespace app {
namespace {

AdRequests::Handler& InterHandler() {
  static AdRequests::Handler handler;
  return handler;
}

AdRequests::Handler& RewardHandler() {
  static AdRequests::Handler handler;
  return handler;
}

// Guards the "exactly once" promise against a controller or stand-in that calls back twice.
AdRequests::Done Once(AdRequests::Done done) {
  auto called = std::make_shared<bool>(false);
  return [called, done = std::move(done)] {
    if (*called) return;
    *called = true;
    if (done) done();
  };
}

}  // namespace

void AdRequests::ShowInterAd(Done done) {
  auto once = Once(std::move(done));
  if (InterHandler()) {
    auto handler = InterHandler();
    handler(once);
    return;
  }
  if (auto* ads = AdsController::Instance()) {
    ads->ShowInterAd([once](AdsResult) { once(); });
    return;
  }
  once();
}

void AdRequests::ShowRewardAd(Done done) {
  auto once = Once(std::move(done));
  if (RewardHandler()) {
    auto handler = RewardHandler();
    handler(once);
    return;
  }
  if (auto* ads = AdsController::Instance()) {
    ads->ShowRewardAd([once](AdsResult) { once(); });
    return;
  }
  once();
}

void AdRequests::ShowAppOpenAd() {
  if (auto* ads = AdsController::Instance()) ads->ShowAppOpenAd(nullptr);
}

void AdRequests::SetInterAdHandler(Handler handler) { InterHandler() = std::move(handler); }
void AdRequests::SetRewardAdHandler(Handler handler) { RewardHandler() = std::move(handler); }
AdRequests::Handler AdRequests::InterAdHandler() { return InterHandler(); }
AdRequests::Handler AdRequests::RewardAdHandler() { return RewardHandler(); }

}  // namespace app
