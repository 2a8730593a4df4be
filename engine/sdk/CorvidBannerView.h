#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/async/Event.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/CorvidTypes.h"

namespace engine {
class GameObject;
}

namespace engine::sdk {

// A Corvid banner view: "Host/CorvidBanner" at the top or bottom of the screen. A view is visible
// from its creation, so a banner appears as soon as it has loaded unless it was hidden. LoadAd
// answers on an SDK thread with OnBannerAdLoaded or OnBannerAdLoadFailed; a loaded view refreshes
// itself every `refreshAfter` seconds and reports each refresh the same way. Show, Hide and
// Destroy may be called from any thread; the screen follows on the main thread.
class CorvidBannerView : public std::enable_shared_from_this<CorvidBannerView> {
 public:
  static std::shared_ptr<CorvidBannerView> Create(const std::string& adUnitId, CorvidAdSize size,
                                                  CorvidAdPosition position);
  CorvidBannerView(const CorvidBannerView&) = delete;
  CorvidBannerView& operator=(const CorvidBannerView&) = delete;

  Event<> OnBannerAdLoaded;
  Event<CorvidAdError> OnBannerAdLoadFailed;

  void LoadAd(const CorvidAdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  const std::string& AdUnitId() const { return _adUnitId; }
  bool IsDestroyed() const;
  // The height the banner takes on the current screen, in screen pixels (an adaptive banner's
  // height follows the screen, whatever size was asked for).
  float GetHeightInPixels() const;

 private:
  CorvidBannerView(std::string adUnitId, CorvidAdSize size, CorvidAdPosition position);
  void Answer(std::optional<int> failure, uint64_t generation);
  // Main thread: makes the scene match the view's state.
  void Apply();
  void ApplySoon();

  std::string _adUnitId;
  CorvidAdSize _size;
  CorvidAdPosition _position;
  mutable std::mutex _mutex;
  bool _loaded = false;
  bool _visible = true;
  bool _destroyed = false;
  uint64_t _generation = 0;  // a new LoadAd supersedes the refreshes of the previous one
  Ref<GameObject> _object;   // main thread only
};

}  // namespace engine::sdk
