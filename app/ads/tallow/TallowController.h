#pragma once
#include <memory>

#include "app/ads/tallow/BannerAd.h"
#include "app/ads/tallow/InterAd.h"
#include "app/ads/tallow/RewardAd.h"
#include "app/ads/tallow/TallowParameters.h"
#include "engine/async/Event.h"
#include "engine/sdk/TallowTypes.h"

namespace app {

// Network B: initialises its SDK with the app's game identifier and owns one adapter per format
// (it has no app-open format). Its SDK answers on the main thread. Must be owned by a shared_ptr
// (it is the SDK's initialisation listener, held weakly).
class TallowController : public engine::sdk::ITallowInitializationListener,
                         public std::enable_shared_from_this<TallowController> {
 public:
  TallowController(TallowParameters parameters, bool isTest);

  TallowParameters Parameters;
  std::shared_ptr<tallow::BannerAd> BannerAd;
  std::shared_ptr<tallow::InterAd> InterAd;
  std::shared_ptr<tallow::RewardAd> RewardAd;
  // Raised when initialisation has completed and the adapters have started loading.
  engine::Event<> OnInitializeComplete;

  bool IsTestAd() const { return _isTestAd; }
  void StartLoadingAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::sdk::TallowInitializationError error, const std::string& message) override;

 private:
  bool _isTestAd;
};

}  // namespace app
