#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::sdk {

// What a simulated full-screen ad shows.
struct FullscreenAdLook {
  std::string objectName;  // the overlay's name under Host
  std::string networkName;
  std::string formatName;
  std::string advertiser;
  std::string headline;
  Color accent;
  bool skippable = false;     // adds a skipButton
  double rewardAfter = -1.0;  // 0 or more: a rewarded ad counting down to its reward
};

// The overlay of a full-screen ad under the "Host" root: a dimmed backdrop that swallows touches,
// a coloured card titled "Test Ad", a closeButton (and a skipButton when skippable) and, for a
// rewarded ad, a countdown on unscaled time that calls onReward once when it reaches zero.
// Its handlers run on the main thread; Close destroys the overlay.
class FullscreenAdView : public Component {
 public:
  static FullscreenAdView* Build(const FullscreenAdLook& look);

  std::function<void()> onClose;
  std::function<void()> onSkip;
  std::function<void()> onClick;
  std::function<void()> onReward;

  ui::Button* closeButton = nullptr;
  ui::Button* skipButton = nullptr;
  ui::Text* countdownText = nullptr;

  bool IsRewarded() const { return _rewardAfter >= 0.0; }
  bool RewardGranted() const { return _rewardGranted; }
  // Takes the overlay away; after this no handler fires and no reward comes.
  void Close();
  bool IsClosed() const { return _closed; }

  void Update() override;

 private:
  void ShowRemaining();

  double _shownAt = 0.0;
  double _rewardAfter = -1.0;
  bool _rewardGranted = false;
  bool _closed = false;
  int _shownSeconds = -1;
};

}  // namespace engine::sdk
