/*
 * Holds the network's four ad units and starts them once the SDK has answered. Initialize
 * registers a callback, which marks the controller initialised and posts LoadAd to the main
 * thread, where each unit is asked to load.
 */
#include "app/ads/corvid/CorvidController.h"

#include <stdexcept>

#include "engine/sdk/CorvidMobileAds.h"

namespace app {

using engine::sdk::CorvidMobileAds;

// Members are built in declaration order, so Parameters must be declared before Keys, which reads
// it. The units receive a pointer to a controller still under construction; BannerAd's constructor
// just stores it.
CorvidController::CorvidController(CorvidParameters parameters, bool isTest)
    : Parameters(std::move(parameters)),
      Keys(isTest ? CorvidKeys::TestKeys() : Parameters.Keys),
      AppOpenAd(std::make_shared<corvid::AppOpenAdController>(this)),
      BannerAd(std::make_shared<corvid::BannerAd>(this)),
      InterAd(std::make_shared<corvid::InterAd>(this)),
      RewardAd(std::make_shared<corvid::RewardAd>(this)) {}

void CorvidController::Initialize() {
  std::weak_ptr<CorvidController> weak = weak_from_this();
  // Without a shared owner the weak pointer stays empty, and the callback would silently load
  // nothing.
  if (weak.expired()) throw std::logic_error("CorvidController must be owned by a shared_ptr to initialise");
  CorvidMobileAds::Initialize([weak](const engine::sdk::CorvidInitializationStatus& status) {
    if (auto self = weak.lock()) self->OnInitializationComplete(status);
  });
}

// On network A's thread; the status is not examined.
void CorvidController::OnInitializationComplete(const engine::sdk::CorvidInitializationStatus&) {
  // Set before LoadAd is posted, because BannerAd's LoadAd gives up while IsInitialized is false.
  _isInitialized = true;
  std::weak_ptr<CorvidController> weak = weak_from_this();
  CorvidMobileAds::RunOnMainThread([weak] {
    if (auto self = weak.lock()) self->LoadAd();
  });
}

void CorvidController::LoadAd() {
  AppOpenAd->LoadAd();
  BannerAd->LoadAd();
  InterAd->LoadAd();
  RewardAd->LoadAd();
}

}  // namespace app
