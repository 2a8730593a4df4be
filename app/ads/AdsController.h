#pragma once
#include <memory>

#include "app/ads/AdsResult.h"
#include "app/ads/AdsTimer.h"
#include "app/ads/AppOpenAdWaterfall.h"
#include "app/ads/BannerAdWaterfall.h"
#include "app/ads/GeneralAdSettings.h"
#include "app/ads/InterAdWaterfall.h"
#include "app/ads/RewardAdWaterfall.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class GameObject;
}

namespace app {

class CorvidController;
class TallowController;
class IScreenController;

// The app's one entry point for advertisements, a scene object for the whole run. It owns the four
// waterfalls, the cooldown and both networks, asks for consent on its first frame and only then
// fills the waterfalls and starts the networks. Full-screen requests pass one gate: at most one ad
// on screen, and a cooldown after every watched ad. Losing focus shows an app-open ad except on
// the open-add-on screen.
class AdsController : public engine::Component {
 public:
  static AdsController* Instance();

  // Creates the controller on a new object under `parent` with its settings and overlay in place
  // before it wakes (wake-up reads them).
  static AdsController* Create(engine::GameObject* parent, GeneralAdSettings settings,
                               engine::ui::CanvasGroup* blockingImage);

  GeneralAdSettings adSettings;
  // Swallows every touch while an interstitial of network A is on screen.
  engine::ui::CanvasGroup* blockingImage = nullptr;

  void SetScreenController(IScreenController* screenController) { _screenController = screenController; }

  void ShowAppOpenAd(AdsResultAction resultAction);
  void ShowInterAd(AdsResultAction resultAction);
  void ShowRewardAd(AdsResultAction resultAction);
  void ShowBanner();
  void HideBanner();
  // Adds the networks' units to the waterfalls and starts the networks; the consent callback.
  void StartLoadingAds();

  app::CorvidController* CorvidController() const { return _corvidController.get(); }
  app::TallowController* TallowController() const { return _tallowController.get(); }
  bool IsAdShowing() const { return _isAdShowing; }
  // The waterfalls (they exist from wake-up on).
  AppOpenAdWaterfall& AppOpenWaterfall() { return *_appOpenAd; }
  InterAdWaterfall& InterWaterfall() { return *_interAd; }
  RewardAdWaterfall& RewardWaterfall() { return *_rewardAd; }

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void ShowThroughGate(AdWaterfallBaseClass& waterfall, AdsResultAction resultAction);
  void StartTimerIfAdsWatched(AdsResult result);

  IScreenController* _screenController = nullptr;
  std::unique_ptr<AppOpenAdWaterfall> _appOpenAd;
  std::unique_ptr<BannerAdWaterfall> _bannerAd;
  std::unique_ptr<InterAdWaterfall> _interAd;
  std::unique_ptr<RewardAdWaterfall> _rewardAd;
  std::unique_ptr<AdsTimer> _timer;
  bool _isAdShowing = false;
  bool _adsStarted = false;
  std::shared_ptr<app::CorvidController> _corvidController;
  std::shared_ptr<app::TallowController> _tallowController;
};

}  // namespace app
