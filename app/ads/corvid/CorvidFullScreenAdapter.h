#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/ads/IAds.h"
#include "app/ads/corvid/RequestRetryDelayer.h"
#include "engine/sdk/CorvidFullScreenAd.h"

namespace app {
class CorvidController;
}

namespace app::corvid {

// What network A's three full-screen adapters share: one loaded ad kept ready, the load guards,
// the retry after a failed load, no fill as the end of loading, and one result per show.
//
// Threads: the load answer and the ad's events come on network A's threads. The load answer only
// sets this adapter's own fields; every result and every reload is handed to the main thread.
class CorvidFullScreenAdapter : public IAds, public std::enable_shared_from_this<CorvidFullScreenAdapter> {
 public:
  ~CorvidFullScreenAdapter() override;
  bool IsLoaded() const override;
  void LoadAd() override;

  bool IsLoading() const { return _isLoading; }
  bool IsRecieveNoFill() const { return _isRecieveNoFill; }
  const RequestRetryDelayer& RetryDelayer() const { return _retryDelayer; }

 protected:
  using Ad = engine::sdk::CorvidFullScreenAd;
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<engine::sdk::CorvidAdError>)>;

  CorvidFullScreenAdapter(CorvidController* corvidController, const char* loadErrorLogText);

  // The identifier of this format in the controller's keys.
  virtual const std::string& AdUnitId() const = 0;
  virtual void RequestLoad(const std::string& adUnitId, LoadCallback callback) = 0;
  // Restores what ShowAd changed (time scale, overlay) before the result is delivered.
  virtual void BeforeResult() {}
  // Main thread: the user closed the ad.
  virtual void OnClosed(const std::shared_ptr<Ad>& ad);

  CorvidController& Controller() const { return *_corvidController; }
  // The held ad, or null.
  std::shared_ptr<Ad> HeldAd() const;
  void KeepResultAction(AdsResultAction resultAction) { _resultAction = std::move(resultAction); }
  // Main thread: ends the show in progress; a second result for the same show reaches nobody.
  void OnAdResult(AdsResult result);
  // Hands `step` to the main thread, for this adapter while it lives.
  void OnMainThread(std::function<void(CorvidFullScreenAdapter&)> step);

 private:
  void AdCallback(std::shared_ptr<Ad> ad, std::optional<engine::sdk::CorvidAdError> error);
  void OnLoaded(std::shared_ptr<Ad> ad);
  void OnFailedToLoad(const engine::sdk::CorvidAdError& error);
  void OnFailedToDisplay(const std::shared_ptr<Ad>& ad);
  void RetryAfterDelay();

  RequestRetryDelayer _retryDelayer{3};
  CorvidController* _corvidController;
  const char* _loadErrorLogText;
  mutable std::mutex _adMutex;  // the ad arrives on network A's thread
  std::shared_ptr<Ad> _ad;
  AdsResultAction _resultAction;
  std::atomic<bool> _isLoading{false};
  std::atomic<bool> _isRecieveNoFill{false};
};

}  // namespace app::corvid
