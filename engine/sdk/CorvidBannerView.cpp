/*
 * Keeps a banner's wanted state under a mutex and lets the main thread bring the scene in line
 * with it. LoadAd, Show, Hide and Destroy can change that state from other threads; ApplySoon then
 * queues Apply, which reads the flags and builds, places, shows or destroys the object. Load
 * answers and refreshes run through Answer on SDK threads, and a generation number tells current
 * ones from superseded ones.
 */
#include "engine/sdk/CorvidBannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/sdk/BannerAdObject.h"
#include "engine/sdk/LoadPlan.h"
#include "engine/sdk/SdkThread.h"
#include "engine/sdk/SimulatorConfig.h"
#include "engine/sdk/SimulatorRecord.h"

namespace engine::sdk {

std::shared_ptr<CorvidBannerView> CorvidBannerView::Create(const std::string& adUnitId, CorvidAdSize size,
                                                           CorvidAdPosition position) {
  // The constructor is private, so std::make_shared can't be used. The view must be owned by a
  // shared_ptr, as weak_from_this and shared_from_this depend on it.
  return std::shared_ptr<CorvidBannerView>(new CorvidBannerView(adUnitId, size, position));
}

CorvidBannerView::CorvidBannerView(std::string adUnitId, CorvidAdSize size, CorvidAdPosition position)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

float CorvidBannerView::GetHeightInPixels() const { return BannerHeightInPixels(); }

bool CorvidBannerView::IsDestroyed() const {
  std::lock_guard lock(_mutex);
  return _destroyed;
}

void CorvidBannerView::LoadAd(const CorvidAdRequest&) {
  SimulatorRecord::Main().Add("corvid", "load", "banner " + _adUnitId);
  FormatConfig config = CurrentSimulatorConfig().networkA.banner;
  // An empty ad unit id fails as an invalid request without taking a step in the load plan.
  std::optional<int> failure = _adUnitId.empty() ? std::optional<int>(CorvidAdError::kInvalidRequest)
                                                 : LoadPlan::NextFailure("corvid.banner", config, CorvidAdError::kNoFill);
  uint64_t generation;
  {
    std::lock_guard lock(_mutex);
    // Two LoadAd calls in a row get generations 1 and 2; the answer carrying 1 is then dropped in
    // Answer.
    generation = ++_generation;
  }
  // Weak, so that a pending load or refresh doesn't keep a dropped view alive.
  std::weak_ptr<CorvidBannerView> weak = weak_from_this();
  SdkThread::OnOwnThread(config.loadLatency, [weak, failure, generation] {
    if (auto self = weak.lock()) self->Answer(failure, generation);
  });
}

// On an SDK thread.
void CorvidBannerView::Answer(std::optional<int> failure, uint64_t generation) {
  {
    std::lock_guard lock(_mutex);
    if (_destroyed || generation != _generation) return;
    // Not reset by a failure, so a failed refresh leaves the earlier banner on screen.
    if (!failure) _loaded = true;
  }
  // Handlers run with the mutex released, since they may call Show, Hide or Destroy, which lock it
  // again. A failure also ends the refresh chain, as the next refresh is scheduled further down.
  if (failure) {
    OnBannerAdLoadFailed.Invoke(CorvidAdError::ForLoadCode(*failure));
    return;
  }
  ApplySoon();
  OnBannerAdLoaded.Invoke();
  // Read again after each successful load, so a changed configuration takes effect at the next
  // round. Zero or less turns refreshing off.
  double refresh = CurrentSimulatorConfig().networkA.banner.refreshAfter;
  if (refresh <= 0.0) return;
  std::weak_ptr<CorvidBannerView> weak = weak_from_this();
  SdkThread::OnOwnThread(refresh, [weak, generation] {
    auto self = weak.lock();
    if (!self) return;
    FormatConfig config = CurrentSimulatorConfig().networkA.banner;
    self->Answer(LoadPlan::NextFailure("corvid.banner", config, CorvidAdError::kNoFill), generation);
  });
}

void CorvidBannerView::Show() {
  {
    std::lock_guard lock(_mutex);
    _visible = true;
  }
  ApplySoon();
}

void CorvidBannerView::Hide() {
  {
    std::lock_guard lock(_mutex);
    _visible = false;
  }
  ApplySoon();
}

void CorvidBannerView::Destroy() {
  {
    std::lock_guard lock(_mutex);
    if (_destroyed) return;
    _destroyed = true;
  }
  OnBannerAdLoaded.Clear();
  OnBannerAdLoadFailed.Clear();
  ApplySoon();
}

// Holds the view until the main thread has applied it, so a view destroyed and dropped by an SDK
// thread still takes its banner off the screen.
void CorvidBannerView::ApplySoon() {
  SdkThread::RunOnMain([self = shared_from_this()] { self->Apply(); });
}

void CorvidBannerView::Apply() {
  // Apply works from the state at the time it runs, not from the call that queued it. After a
  // quick Show and Hide, both queued runs may see the view hidden, with the same result.
  bool loaded, visible, destroyed;
  {
    std::lock_guard lock(_mutex);
    loaded = _loaded;
    visible = _visible;
    destroyed = _destroyed;
  }
  // Checked before loaded, so an Apply queued by a load just before Destroy can't build the banner
  // again.
  if (destroyed) {
    if (GameObject* object = _object.Get()) GameObject::Destroy(object);
    _object.Reset();
    return;
  }
  if (!loaded) return;
  GameObject* object = _object.Get();
  if (!object || object->IsDestroyed()) {
    Vec2 anchor = _position == CorvidAdPosition::Top ? Vec2(0.5f, 1.0f) : Vec2(0.5f, 0.0f);
    object = BuildBannerAdObject("CorvidBanner", anchor, "Corvid Sample Advertiser", Color(0.05f, 0.43f, 0.49f, 1.0f));
    _object = object;
  } else {
    // An existing banner is fitted again on each pass, so a refresh or a Show also picks up a
    // changed screen size.
    PlaceBannerAdObject(object, _position == CorvidAdPosition::Top ? Vec2(0.5f, 1.0f) : Vec2(0.5f, 0.0f));
  }
  object->SetActive(visible);
}

}  // namespace engine::sdk
