#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/async/Event.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/CorvidTypes.h"
#include "engine/sdk/SimulatorConfig.h"

namespace engine::sdk {

class FullscreenAdView;

enum class CorvidFullScreenFormat { AppOpen, Interstitial, Rewarded };

// A loaded full-screen ad of the Corvid SDK (app-open, interstitial, rewarded). Shown once: the
// overlay "Host/CorvidFullscreenAd" appears, and later the ad reports one of: content closed (the
// user closed it), content failed (it could not be shown), and for rewarded the reward. Those
// events come on SDK threads. Destroy releases the ad: it raises nothing afterwards, though an
// overlay already on screen stays until the user closes it.
class CorvidFullScreenAd : public std::enable_shared_from_this<CorvidFullScreenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<CorvidFullScreenAd>, std::optional<CorvidAdError>)>;

  virtual ~CorvidFullScreenAd() = default;
  CorvidFullScreenAd(const CorvidFullScreenAd&) = delete;
  CorvidFullScreenAd& operator=(const CorvidFullScreenAd&) = delete;

  Event<> OnAdFullScreenContentClosed;
  Event<CorvidAdError> OnAdFullScreenContentFailed;

  // True while the ad is loaded, not shown yet and not destroyed.
  bool CanShowAd() const;
  void Destroy();
  bool IsDestroyed() const;
  const std::string& AdUnitId() const { return _adUnitId; }
  CorvidFullScreenFormat Format() const { return _format; }

 protected:
  CorvidFullScreenAd(CorvidFullScreenFormat format, std::string adUnitId);
  using Factory = std::function<CorvidFullScreenAd*(const std::string& adUnitId)>;
  // Requests a load; the callback gets the ad (made by `make`) or the error once, on an SDK thread.
  static void LoadFormat(CorvidFullScreenFormat format, const std::string& adUnitId, Factory make,
                         LoadCallback callback);
  template <class T>
  static void LoadAs(CorvidFullScreenFormat format, const std::string& adUnitId,
                     std::function<void(std::shared_ptr<T>, std::optional<CorvidAdError>)> callback) {
    LoadFormat(
        format, adUnitId, [](const std::string& id) -> CorvidFullScreenAd* { return new T(id); },
        [callback = std::move(callback)](std::shared_ptr<CorvidFullScreenAd> ad, std::optional<CorvidAdError> error) {
          callback(std::static_pointer_cast<T>(std::move(ad)), std::move(error));
        });
  }
  // Puts the ad on screen; a rewarded ad calls `onReward` on an SDK thread when it grants it.
  void ShowFormat(std::function<void(const CorvidReward&)> onReward);

 private:
  void Fail(const std::string& message);
  void BuildOverlay(std::function<void(const CorvidReward&)> onReward);
  void RaiseClosed();

  CorvidFullScreenFormat _format;
  std::string _adUnitId;
  FormatConfig _config;
  mutable std::mutex _mutex;
  bool _shown = false;
  bool _destroyed = false;
};

// The config key and display name of each format.
const char* CorvidFormatKey(CorvidFullScreenFormat format);

}  // namespace engine::sdk
