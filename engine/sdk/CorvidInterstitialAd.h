#pragma once
#include "engine/sdk/CorvidFullScreenAd.h"

namespace engine::sdk {

// Corvid's interstitial ad: full screen between two moments of the app.
class CorvidInterstitialAd final : public CorvidFullScreenAd {
 public:
  using Callback = std::function<void(std::shared_ptr<CorvidInterstitialAd>, std::optional<CorvidAdError>)>;
  static void Load(const std::string& adUnitId, const CorvidAdRequest& request, Callback callback);
  void Show();

 private:
  friend class CorvidFullScreenAd;
  explicit CorvidInterstitialAd(const std::string& adUnitId);
};

}  // namespace engine::sdk
