/*
 * Keeps one full-screen ad ready and reports how a show of it ended. LoadAd drops the held ad and
 * asks the derived class for another through RequestLoad; the answer reaches AdCallback, which
 * either wires the ad's events and stores it, or logs the error and may schedule a retry. A close
 * or a failed display is handed to the main thread, delivers its result through OnAdResult and
 * loads again. The mutex guards just the _ad pointer.
 */
#include "app/ads/corvid/CorvidFullScreenAdapter.h"

#include "app/ads/corvid/CorvidController.h"
#include "engine/core/Log.h"
#include "engine/sdk/CorvidMobileAds.h"

namespace app::corvid {

using engine::sdk::CorvidAdError;
using engine::sdk::CorvidMobileAds;

// The log text is kept as a bare pointer, so it must outlive the adapter, as a string literal
// does.
CorvidFullScreenAdapter::CorvidFullScreenAdapter(CorvidController* corvidController, const char* loadErrorLogText)
    : _corvidController(corvidController), _loadErrorLogText(loadErrorLogText) {}

CorvidFullScreenAdapter::~CorvidFullScreenAdapter() {
  if (_ad) _ad->Destroy();
}

std::shared_ptr<CorvidFullScreenAdapter::Ad> CorvidFullScreenAdapter::HeldAd() const {
  // Returning a copy lets callers use the ad outside the lock and keeps the object alive if LoadAd
  // swaps it out meanwhile.
  std::lock_guard lock(_adMutex);
  return _ad;
}

bool CorvidFullScreenAdapter::IsLoaded() const {
  auto ad = HeldAd();
  return ad && ad->CanShowAd();
}

void CorvidFullScreenAdapter::LoadAd() {
  std::shared_ptr<Ad> old;
  {
    // Taken out under the lock but destroyed after it, so Destroy runs without _adMutex held.
    std::lock_guard lock(_adMutex);
    old.swap(_ad);
  }
  if (old) old->Destroy();  // also when a guard below stops the load
  const std::string& adUnitId = AdUnitId();
  if (adUnitId.empty() || !_corvidController->IsInitialized() || _isLoading || _isRecieveNoFill) return;
  _isLoading = true;
  std::weak_ptr<CorvidFullScreenAdapter> weak = weak_from_this();
  RequestLoad(adUnitId, [weak](std::shared_ptr<Ad> ad, std::optional<CorvidAdError> error) {
    if (auto self = weak.lock()) self->AdCallback(std::move(ad), std::move(error));
  });
}

void CorvidFullScreenAdapter::AdCallback(std::shared_ptr<Ad> ad, std::optional<CorvidAdError> error) {
  // Cleared before either outcome is handled; otherwise a retry would stop at the guard in LoadAd.
  _isLoading = false;
  // No ad and no error is treated as an internal error, so it is logged and retried too.
  if (!ad || error) {
    OnFailedToLoad(error.value_or(CorvidAdError{CorvidAdError::kInternalError, "No ad was returned."}));
    return;
  }
  OnLoaded(std::move(ad));
}

void CorvidFullScreenAdapter::OnLoaded(std::shared_ptr<Ad> ad) {
  _retryDelayer.Reset();
  // The ad's own handlers hold it weakly: a strong reference would make the ad keep itself alive.
  std::weak_ptr<Ad> weakAd = ad;
  std::weak_ptr<CorvidFullScreenAdapter> weakSelf = weak_from_this();
  // The ad's events come on network A's threads; what they lead to happens on the main thread.
  // The ad may outlive this adapter (its overlay holds it), hence the weak references.
  ad->OnAdFullScreenContentClosed.Add([weakSelf, weakAd] {
    CorvidMobileAds::RunOnMainThread([weakSelf, weakAd] {
      auto self = weakSelf.lock();
      auto shown = weakAd.lock();
      if (self && shown) self->OnClosed(shown);
    });
  });
  ad->OnAdFullScreenContentFailed.Add([weakSelf, weakAd](const CorvidAdError&) {
    CorvidMobileAds::RunOnMainThread([weakSelf, weakAd] {
      auto self = weakSelf.lock();
      auto shown = weakAd.lock();
      if (self && shown) self->OnFailedToDisplay(shown);
    });
  });
  // Stored last, so the ad can be found by a show only once its handlers are attached.
  std::lock_guard lock(_adMutex);
  _ad = std::move(ad);
}

void CorvidFullScreenAdapter::OnFailedToLoad(const CorvidAdError& error) {
  engine::Log::Plain(std::string(_loadErrorLogText) + error.GetMessage());
  if (error.GetCode() == CorvidAdError::kNoFill) {
    _isRecieveNoFill = true;  // no more loads of this format for the run
    return;
  }
  OnMainThread([](CorvidFullScreenAdapter& self) { self.RetryAfterDelay(); });
}

void CorvidFullScreenAdapter::RetryAfterDelay() {
  std::weak_ptr<CorvidFullScreenAdapter> weak = weak_from_this();
  _retryDelayer.Wait().OnCompleted([weak] {
    if (auto self = weak.lock()) self->LoadAd();
  });
}

void CorvidFullScreenAdapter::OnClosed(const std::shared_ptr<Ad>&) {
  OnAdResult(AdsResult::Watched);
  LoadAd();
}

void CorvidFullScreenAdapter::OnFailedToDisplay(const std::shared_ptr<Ad>&) {
  OnAdResult(AdsResult::Error);
  LoadAd();
}

void CorvidFullScreenAdapter::OnAdResult(AdsResult result) {
  BeforeResult();
  // Moved out before the call, so a callback that starts another show does not have its new action
  // wiped here.
  AdsResultAction action = std::move(_resultAction);
  _resultAction = nullptr;
  if (action) action(result);
}

void CorvidFullScreenAdapter::OnMainThread(std::function<void(CorvidFullScreenAdapter&)> step) {
  std::weak_ptr<CorvidFullScreenAdapter> weak = weak_from_this();
  CorvidMobileAds::RunOnMainThread([weak, step = std::move(step)] {
    if (auto self = weak.lock()) step(*self);
  });
}

}  // namespace app::corvid
