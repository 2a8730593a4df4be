/*
 * Binds the app-open format to the shared full-screen ad base; Load and Show hand straight over to
 * it, and the request is unused.
 */
#include "engine/sdk/CorvidAppOpenAd.h"

namespace engine::sdk {

CorvidAppOpenAd::CorvidAppOpenAd(const std::string& adUnitId)
    : CorvidFullScreenAd(CorvidFullScreenFormat::AppOpen, adUnitId) {}

void CorvidAppOpenAd::Load(const std::string& adUnitId, const CorvidAdRequest&, Callback callback) {
  LoadAs<CorvidAppOpenAd>(CorvidFullScreenFormat::AppOpen, adUnitId, std::move(callback));
}

void CorvidAppOpenAd::Show() { ShowFormat(nullptr); }

}  // namespace engine::sdk
