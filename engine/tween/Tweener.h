#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value (a float, a Vec2, a colour...) expressed as two functions: `capture` reads the
// start value when the tween starts (after its delay, or when its sequence reaches it), and `apply`
// receives the eased fraction of the change (0 at the start, exactly 1 at the end; OutBack overshoots
// in between). The factories of TweenFactories.h build these for concrete values.
class Tweener : public Tween {
 public:
  using Capture = std::function<void()>;
  using Apply = std::function<void(float easedFraction)>;

  // Creates a playing tween owned by the TweenManager.
  static std::shared_ptr<Tweener> Create(Capture capture, Apply apply, float duration);

 protected:
  Tweener() = default;
  double CycleDuration() const override { return _duration; }
  void Render(double cycleTime, bool backward) override;
  void ReleaseResources() override;
  void ResetForReuse() override;

 private:
  friend class TweenManager;

  Capture _capture;
  Apply _apply;
  double _duration = 0.0;
  bool _startupDone = false;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace engine
