#include "engine/sdk/CorvidInterstitialAd.h"

namespace engine::sdk {

CorvidInterstitialAd::CorvidInterstitialAd(const std::string& adUnitId)
    : CorvidFullScreenAd(CorvidFullScreenFormat::Interstitial, adUnitId) {}

void CorvidInterstitialAd::Load(const std::string& adUnitId, const CorvidAdRequest&, Callback callback) {
  LoadAs<CorvidInterstitialAd>(CorvidFullScreenFormat::Interstitial, adUnitId, std::move(callback));
}

void CorvidInterstitialAd::Show() { ShowFormat(nullptr); }

}  // namespace engine::sdk
