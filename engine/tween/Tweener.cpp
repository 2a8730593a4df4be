#include "engine/tween/Tweener.h"

#include "engine/tween/TweenFactories.h"
#include "engine/tween/TweenManager.h"

namespace engine {

std::shared_ptr<Tweener> Tweener::Create(Capture capture, Apply apply, float duration) {
  std::shared_ptr<Tweener> t = TweenManager::Main().NewTweener();
  t->_capture = std::move(capture);
  t->_apply = std::move(apply);
  t->_duration = duration > 0.0f ? duration : 0.0;
  return t;
}

void Tweener::Render(double cycleTime, bool /*backward*/) {
  try {
    if (!_startupDone) {
      _startupDone = true;
      if (_capture) _capture();
    }
    float fraction = 1.0f;
    if (_duration > 0.0 && cycleTime < _duration) {
      fraction = EaseValue(GetEase(), static_cast<float>(cycleTime / _duration));
    }
    if (_apply) _apply(fraction);
  } catch (...) {
    HandleTargetError(std::current_exception());
  }
}

void Tweener::ReleaseResources() {
  Tween::ReleaseResources();
  _capture = nullptr;
  _apply = nullptr;
}

void Tweener::ResetForReuse() {
  Tween::ResetForReuse();
  _capture = nullptr;
  _apply = nullptr;
  _duration = 0.0;
  _startupDone = false;
}

std::shared_ptr<Tweener> Tween::To(std::function<float()> getter, std::function<void(float)> setter,
                                   float endValue, float duration) {
  return TweenFloat(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace engine
