#include "engine/sdk/CorvidFullScreenAd.h"

#include "engine/sdk/FullscreenAdView.h"
#include "engine/sdk/LoadPlan.h"
#include "engine/sdk/SdkThread.h"
#include "engine/sdk/SimulatorRecord.h"

namespace engine::sdk {
namespace {

constexpr Color kCorvidTeal{0.05f, 0.43f, 0.49f, 1.0f};

FormatConfig ConfigOf(CorvidFullScreenFormat format) {
  CorvidConfig config = CurrentSimulatorConfig().networkA;
  switch (format) {
    case CorvidFullScreenFormat::AppOpen: return config.appOpen;
    case CorvidFullScreenFormat::Interstitial: return config.interstitial;
    case CorvidFullScreenFormat::Rewarded: return config.rewarded;
  }
  return {};
}

FullscreenAdLook LookOf(CorvidFullScreenFormat format, double rewardAfter) {
  FullscreenAdLook look;
  look.objectName = "CorvidFullscreenAd";
  look.networkName = "Corvid Ads";
  look.advertiser = "Corvid Sample Advertiser";
  look.accent = kCorvidTeal;
  switch (format) {
    case CorvidFullScreenFormat::AppOpen:
      look.formatName = "ad.appOpen";
      look.headline = "ad.appOpenHeadline";
      break;
    case CorvidFullScreenFormat::Interstitial:
      look.formatName = "ad.interstitial";
      look.headline = "ad.interstitialHeadline";
      break;
    case CorvidFullScreenFormat::Rewarded:
      look.formatName = "ad.rewarded";
      look.headline = "ad.rewardedHeadline";
      look.rewardAfter = rewardAfter;
      break;
  }
  return look;
}

}  // namespace

const char* CorvidFormatKey(CorvidFullScreenFormat format) {
  switch (format) {
    case CorvidFullScreenFormat::AppOpen: return "appOpen";
    case CorvidFullScreenFormat::Interstitial: return "interstitial";
    case CorvidFullScreenFormat::Rewarded: return "rewarded";
  }
  return "?";
}

CorvidFullScreenAd::CorvidFullScreenAd(CorvidFullScreenFormat format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)), _config(ConfigOf(format)) {}

bool CorvidFullScreenAd::CanShowAd() const {
  std::lock_guard lock(_mutex);
  return !_shown && !_destroyed;
}

bool CorvidFullScreenAd::IsDestroyed() const {
  std::lock_guard lock(_mutex);
  return _destroyed;
}

void CorvidFullScreenAd::Destroy() {
  {
    std::lock_guard lock(_mutex);
    if (_destroyed) return;
    _destroyed = true;
  }
  OnAdFullScreenContentClosed.Clear();
  OnAdFullScreenContentFailed.Clear();
}

void CorvidFullScreenAd::LoadFormat(CorvidFullScreenFormat format, const std::string& adUnitId, Factory make,
                                    LoadCallback callback) {
  const std::string key = std::string("corvid.") + CorvidFormatKey(format);
  SimulatorRecord::Main().Add("corvid", "load", std::string(CorvidFormatKey(format)) + " " + adUnitId);
  FormatConfig config = ConfigOf(format);
  std::optional<int> failure = adUnitId.empty() ? std::optional<int>(CorvidAdError::kInvalidRequest)
                                                : LoadPlan::NextFailure(key, config, CorvidAdError::kNoFill);
  SdkThread::OnOwnThread(config.loadLatency, [adUnitId, failure, make = std::move(make), callback = std::move(callback)] {
    if (failure) {
      callback(nullptr, CorvidAdError::ForLoadCode(*failure));
      return;
    }
    std::shared_ptr<CorvidFullScreenAd> ad(make(adUnitId));
    callback(std::move(ad), std::nullopt);
  });
}

void CorvidFullScreenAd::ShowFormat(std::function<void(const CorvidReward&)> onReward) {
  SimulatorRecord::Main().Add("corvid", "show", std::string(CorvidFormatKey(_format)) + " " + _adUnitId);
  std::string failure;
  {
    std::lock_guard lock(_mutex);
    if (_destroyed) failure = "The ad was destroyed.";
    else if (_shown) failure = "The ad has already been shown.";
    else if (_config.showError) failure = *_config.showError;
    _shown = true;
  }
  if (!failure.empty()) {
    Fail(failure);
    return;
  }
  std::weak_ptr<CorvidFullScreenAd> weak = weak_from_this();
  SdkThread::RunOnMain([weak, onReward = std::move(onReward)]() mutable {
    if (auto self = weak.lock()) self->BuildOverlay(std::move(onReward));
  });
}

void CorvidFullScreenAd::Fail(const std::string& message) {
  std::weak_ptr<CorvidFullScreenAd> weak = weak_from_this();
  SdkThread::OnOwnThread(0.0, [weak, message] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    self->OnAdFullScreenContentFailed.Invoke(CorvidAdError{CorvidAdError::kInternalError, message});
  });
}

void CorvidFullScreenAd::RaiseClosed() {
  std::weak_ptr<CorvidFullScreenAd> weak = weak_from_this();
  SdkThread::OnOwnThread(0.0, [weak] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    self->OnAdFullScreenContentClosed.Invoke();
  });
}

void CorvidFullScreenAd::BuildOverlay(std::function<void(const CorvidReward&)> onReward) {
  FullscreenAdView* view = FullscreenAdView::Build(LookOf(_format, _config.rewardAfter));
  // The overlay holds the ad: it can still report when the app dropped every other reference.
  std::shared_ptr<CorvidFullScreenAd> self = shared_from_this();
  Ref<FullscreenAdView> viewRef(view);
  view->onClose = [self, viewRef] {
    if (auto* v = viewRef.Get()) v->Close();
    self->RaiseClosed();
  };
  if (onReward) {
    view->onReward = [self, onReward] {
      std::weak_ptr<CorvidFullScreenAd> weak = self;
      SdkThread::OnOwnThread(0.0, [weak, onReward] {
        auto ad = weak.lock();
        if (!ad || ad->IsDestroyed()) return;
        onReward(CorvidReward{"coins", 10.0});
      });
    };
  }
}

}  // namespace engine::sdk
