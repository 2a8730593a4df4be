/*
 * Starts network B's SDK and, once it reports completion, starts the three adapters. The loads
 * wait for that report because the adapters' LoadAd returns at once while the SDK is not
 * initialised. A failed initialisation is logged and goes no further: no load, no event.
 */
#include "app/ads/tallow/TallowController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/sdk/TallowAds.h"

namespace app {

TallowController::TallowController(TallowParameters parameters, bool isTest)
    : Parameters(std::move(parameters)),
      BannerAd(std::make_shared<tallow::BannerAd>()),
      InterAd(std::make_shared<tallow::InterAd>()),
      RewardAd(std::make_shared<tallow::RewardAd>()),
      _isTestAd(isTest) {}

void TallowController::StartLoadingAds() {
  std::weak_ptr<TallowController> weak = weak_from_this();
  // weak_from_this is empty when no shared_ptr owns the controller, and the SDK would then have no
  // listener to answer to.
  if (weak.expired()) throw std::logic_error("TallowController must be owned by a shared_ptr to start loading");
  engine::sdk::TallowAds::Initialize(Parameters.GameId, _isTestAd, weak);
}

void TallowController::OnInitializationComplete() {
  BannerAd->LoadAd();
  InterAd->LoadAd();
  RewardAd->LoadAd();
  if (OnInitializeComplete.HasSubscribers()) OnInitializeComplete.Invoke();
}

void TallowController::OnInitializationFailed(engine::sdk::TallowInitializationError error, const std::string& message) {
  engine::Log::Plain(fmt::format("Tallow Initialization Failed: {0} - {1}", engine::sdk::ToString(error), message));
}

}  // namespace app
