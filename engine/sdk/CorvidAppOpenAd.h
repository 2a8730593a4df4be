#pragma once
#include "engine/sdk/CorvidFullScreenAd.h"

namespace engine::sdk {

// Corvid's app-open ad: shown when the user comes back to the app.
class CorvidAppOpenAd final : public CorvidFullScreenAd {
 public:
  using Callback = std::function<void(std::shared_ptr<CorvidAppOpenAd>, std::optional<CorvidAdError>)>;
  static void Load(const std::string& adUnitId, const CorvidAdRequest& request, Callback callback);
  void Show();

 private:
  friend class CorvidFullScreenAd;
  explicit CorvidAppOpenAd(const std::string& adUnitId);
};

}  // namespace engine::sdk
