#include "app/ads/AdsController.h"

#include "app/ads/ConsentFormRequester.h"
#include "app/ads/corvid/CorvidController.h"
#include "app/ads/tallow/TallowController.h"
#include "app/core/IScreenController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {
namespace {

AdsController* gAdsController = nullptr;

}  // namespace

AdsController* AdsController::Instance() { return gAdsController; }

AdsController* AdsController::Create(engine::GameObject* parent, GeneralAdSettings settings,
                                     engine::ui::CanvasGroup* blockingImage) {
  engine::GameObject* object = engine::GameObject::Create("AdsController", parent);
  bool active = object->ActiveSelf();
  object->SetActive(false);
  auto* controller = object->AddComponent<AdsController>();
  controller->adSettings = std::move(settings);
  controller->blockingImage = blockingImage;
  object->SetActive(active);
  return controller;
}

void AdsController::Awake() {
  gAdsController = this;
  _timer = std::make_unique<AdsTimer>(adSettings.AdCoolDown, DestroyToken());
  _appOpenAd = std::make_unique<AppOpenAdWaterfall>();
  _bannerAd = std::make_unique<BannerAdWaterfall>();
  _interAd = std::make_unique<InterAdWaterfall>();
  _rewardAd = std::make_unique<RewardAdWaterfall>();
  _corvidController = std::make_shared<app::CorvidController>(adSettings.CorvidSettings, adSettings.IsTestAds);
  _tallowController = std::make_shared<app::TallowController>(adSettings.TallowSettings, adSettings.IsTestAds);
}

void AdsController::Start() {
  ConsentFormRequester* requester = ConsentFormRequester::Instance();
  if (!requester) {
    // Without consent no ad may load.
    engine::Log::Error("AdsController: no ConsentFormRequester in the scene; ads stay off");
    return;
  }
  engine::Ref<AdsController> self(this);
  requester->RequestConsent([self] {
    if (auto* controller = self.Get()) controller->StartLoadingAds();
  });
}

void AdsController::OnDestroy() {
  if (gAdsController == this) gAdsController = nullptr;
}

void AdsController::StartLoadingAds() {
  if (_adsStarted) return;
  _adsStarted = true;
  app::CorvidController& corvid = *_corvidController;
  corvid.InterAd->BlockingImage = blockingImage;
  _appOpenAd->AddLastToWaterfall(corvid.AppOpenAd.get());
  _bannerAd->AddLastToWaterfall(corvid.BannerAd.get());
  _interAd->AddLastToWaterfall(corvid.InterAd.get());
  _rewardAd->AddLastToWaterfall(corvid.RewardAd.get());
  corvid.Initialize();

  app::TallowController& tallow = *_tallowController;
  _bannerAd->AddLastToWaterfall(tallow.BannerAd.get());
  _interAd->AddLastToWaterfall(tallow.InterAd.get());
  _rewardAd->AddLastToWaterfall(tallow.RewardAd.get());
  tallow.StartLoadingAds();
}

void AdsController::ShowAppOpenAd(AdsResultAction resultAction) { ShowThroughGate(*_appOpenAd, std::move(resultAction)); }

void AdsController::ShowInterAd(AdsResultAction resultAction) { ShowThroughGate(*_interAd, std::move(resultAction)); }

void AdsController::ShowRewardAd(AdsResultAction resultAction) { ShowThroughGate(*_rewardAd, std::move(resultAction)); }

void AdsController::ShowBanner() { _bannerAd->Show(); }

void AdsController::HideBanner() { _bannerAd->Hide(); }

void AdsController::ShowThroughGate(AdWaterfallBaseClass& waterfall, AdsResultAction resultAction) {
  if (!_timer->IsTimerEnd() || _isAdShowing) {
    if (resultAction) resultAction(AdsResult::NotReady);
    return;
  }
  // The caller hears first; a request made from its callback still finds the gate closed.
  engine::Ref<AdsController> self(this);
  AdsResultAction combined = [self, resultAction = std::move(resultAction)](AdsResult result) {
    if (resultAction) resultAction(result);
    if (auto* controller = self.Get()) {
      controller->StartTimerIfAdsWatched(result);
      controller->_isAdShowing = false;
    }
  };
  _isAdShowing = true;
  waterfall.ShowAd(std::move(combined));
}

void AdsController::StartTimerIfAdsWatched(AdsResult result) {
  if (result == AdsResult::Watched) _timer->StartTimer();
}

void AdsController::OnApplicationFocus(bool focused) {
  if (focused) return;
  if (_screenController && _screenController->currentState() == ScreenModelMap::OpenAddonPage) return;
  ShowAppOpenAd(nullptr);
}

}  // namespace app
