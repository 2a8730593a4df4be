/*
 * Keeps one banner view of the network, from request through load or failure to the next attempt.
 * LoadAd replaces the view and subscribes to its events; OnLoaded hides the view and announces the
 * unit, while OnFailedToLoad either stops on no fill or goes through RetryAfterDelay back to
 * LoadAd. Show, Hide and HeightInPixels work on a copy of the view pointer taken under the mutex.
 */
#include "app/ads/corvid/BannerAd.h"

#include "app/ads/corvid/CorvidController.h"
#include "engine/core/Log.h"
#include "engine/sdk/CorvidMobileAds.h"

namespace app::corvid {

using engine::sdk::CorvidAdError;
using engine::sdk::CorvidBannerView;

BannerAd::BannerAd(CorvidController* corvidController) : _corvidController(corvidController) {}

BannerAd::~BannerAd() {
  if (_bannerAd) _bannerAd->Destroy();
}

std::shared_ptr<CorvidBannerView> BannerAd::View() const {
  std::lock_guard lock(_viewMutex);
  return _bannerAd;
}

void BannerAd::Show() {
  if (auto view = View()) view->Show();
}

float BannerAd::HeightInPixels() const {
  auto view = View();
  return view ? view->GetHeightInPixels() : 0.0f;
}

void BannerAd::Hide() {
  if (auto view = View()) view->Hide();
}

void BannerAd::LoadAd() {
  std::shared_ptr<CorvidBannerView> old;
  {
    std::lock_guard lock(_viewMutex);
    old.swap(_bannerAd);
  }
  if (old) old->Destroy();
  const std::string& adUnitId = _corvidController->Keys.BannerAdId;
  // _isRecieveNoFill is never cleared, so after one no-fill answer this unit requests nothing
  // more.
  if (adUnitId.empty() || !_corvidController->IsInitialized() || _isLoading || _isRecieveNoFill) return;
  _isLoading = true;
  auto view = CorvidBannerView::Create(adUnitId, engine::sdk::CorvidAdSize::Banner(), engine::sdk::CorvidAdPosition::Bottom);
  // Weak, because this object owns the view and the view holds the handlers: strong pointers there
  // would keep both alive.
  std::weak_ptr<BannerAd> weak = weak_from_this();
  {
    std::lock_guard lock(_viewMutex);
    _bannerAd = view;
    _loadedSubscription = view->OnBannerAdLoaded.Add([weak] {
      if (auto self = weak.lock()) self->OnLoaded();
    });
  }
  view->OnBannerAdLoadFailed.Add([weak](const CorvidAdError& error) {
    if (auto self = weak.lock()) self->OnFailedToLoad(error);
  });
  view->LoadAd({});
}

// On network A's thread.
void BannerAd::OnLoaded() {
  _isLoading = false;
  _retryDelayer.Reset();
  std::shared_ptr<CorvidBannerView> view;
  engine::Event<>::Id subscription;
  {
    std::lock_guard lock(_viewMutex);
    view = _bannerAd;
    subscription = _loadedSubscription;
  }
  if (!view) return;
  // Hidden before the event, since a handler may call Show: in the other order the banner just
  // chosen would be hidden again. The mutex is already released, as Show and Hide lock it through
  // View.
  view->Hide();
  _onLoadedEvent.Invoke(this);
  // Refreshes of this view neither hide it nor raise the event again.
  view->OnBannerAdLoaded.Remove(subscription);
}

// On network A's thread.
void BannerAd::OnFailedToLoad(const CorvidAdError& error) {
  _isLoading = false;
  engine::Log::Plain("Corvid banner ad LoadAdError message is " + error.GetMessage());
  if (error.GetCode() == CorvidAdError::kNoFill) {
    _isRecieveNoFill = true;
    return;
  }
  std::weak_ptr<BannerAd> weak = weak_from_this();
  engine::sdk::CorvidMobileAds::RunOnMainThread([weak] {
    if (auto self = weak.lock()) self->RetryAfterDelay();
  });
}

void BannerAd::RetryAfterDelay() {
  std::weak_ptr<BannerAd> weak = weak_from_this();
  _retryDelayer.Wait().OnCompleted([weak] {
    if (auto self = weak.lock()) self->LoadAd();
  });
}

}  // namespace app::corvid
