#pragma once
#include <atomic>
#include <memory>

#include "app/ads/corvid/AppOpenAdController.h"
#include "app/ads/corvid/BannerAd.h"
#include "app/ads/corvid/CorvidKeys.h"
#include "app/ads/corvid/CorvidParameters.h"
#include "app/ads/corvid/InterAd.h"
#include "app/ads/corvid/RewardAd.h"
#include "engine/sdk/CorvidTypes.h"

namespace app {

// Network A: initialises its SDK, picks the identifiers (the sample units in test mode, else the
// configured ones) and owns one adapter per format. Must be owned by a shared_ptr (its SDK
// callbacks hold it weakly).
class CorvidController : public std::enable_shared_from_this<CorvidController> {
 public:
  CorvidController(CorvidParameters parameters, bool isTest);

  CorvidParameters Parameters;
  CorvidKeys Keys;
  std::shared_ptr<corvid::AppOpenAdController> AppOpenAd;
  std::shared_ptr<corvid::BannerAd> BannerAd;
  std::shared_ptr<corvid::InterAd> InterAd;
  std::shared_ptr<corvid::RewardAd> RewardAd;

  // Set when the SDK reports that initialisation has completed (on its thread).
  bool IsInitialized() const { return _isInitialized; }
  // Initialises the SDK; when that completes, the four adapters load, on the main thread.
  void Initialize();

 private:
  void OnInitializationComplete(const engine::sdk::CorvidInitializationStatus& status);
  void LoadAd();

  std::atomic<bool> _isInitialized{false};
};

}  // namespace app
