/*
 * Runs fills and emptyings as coroutines that report one step per frame through the derived
 * class's Report and ReportToZero. Each loop checks its public flag before a step, and the two
 * running counters tell the resume methods whether a loop is still alive to see the flag set
 * again. The ratio, duration and resume fields a loop leaves behind are what the next resume
 * starts from.
 */
#include "app/widgets/BaseProgressBarView.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// Counts a running loop for as long as the coroutine frame holding it lives.
struct LoopCount {
  explicit LoopCount(int& counter) : _counter(&counter) { ++*_counter; }
  ~LoopCount() { --*_counter; }
  LoopCount(const LoopCount&) = delete;
  LoopCount& operator=(const LoopCount&) = delete;
  int* _counter;
};

}  // namespace

engine::Task<void> BaseProgressBarView::Animate(float duration, float value) {
  float ratio = _currentRatio;
  canAnimate = true;
  float rate = value / duration;
  // A zero duration reaches the target on its first step.
  bool instant = !(duration > 0.0f);
  // The destroy token ends the wait before the object is freed, so a resumed loop may use it.
  engine::CancellationToken token = DestroyToken();
  LoopCount count(_runningFills);
  bool stepped = false;
  while (ratio < value && canAnimate) {
    _currentRatio = ratio;
    ratio = instant ? value : ratio + engine::Time::DeltaTime() * rate;
    stepped = true;
    Report(ratio);
    co_await engine::NextFrame(token);
  }
  if (stepped) {
    // The last step can overshoot, say 0.98 + 0.05, so the point to resume from is capped at the
    // full bar.
    _resumeRatio = std::min(ratio, 1.0f);
    _resumeRate = instant ? 0.0f : rate;
  }
  canAnimate = false;
  _currentRatio = 0.0f;
}

engine::Task<void> BaseProgressBarView::AnimateToZero(float duration, float currentValue) {
  canAnimateToZero = true;
  isComplete = false;
  _currentRatio = currentValue;
  float ratio = currentValue;
  float remaining = duration;
  float rate = currentValue / duration;
  bool instant = !(duration > 0.0f);
  engine::CancellationToken token = DestroyToken();
  LoopCount count(_runningEmptyings);
  while (ratio > 0.0f && canAnimateToZero) {
    _currentRatio = ratio;
    float dt = engine::Time::DeltaTime();
    remaining -= dt;
    ratio = instant ? 0.0f : ratio - dt * rate;
    ReportToZero(ratio);
    co_await engine::NextFrame(token);
  }
  canAnimateToZero = false;
  // ResumeAnimationToZero passes this back in, where it sets the new rate.
  _currentDuration = remaining;
  if (_currentRatio < Epsilon) isComplete = true;
}

void BaseProgressBarView::PauseAnimation() { canAnimate = false; }

void BaseProgressBarView::ResumeAnimation() {
  canAnimate = true;
  if (_runningFills > 0) return;
  float duration = _currentRatio;
  // After Animate(4, 0.5) the rate is 0.125 per second, so the duration becomes 8; stopped at
  // 0.25, the bar needs 6 more seconds.
  if (_resumeRate > 0.0f) {
    _currentRatio = _resumeRatio;
    duration = 1.0f / _resumeRate;
  }
  Animate(duration, 1.0f);
}

void BaseProgressBarView::PauseAnimationToZero() { canAnimateToZero = false; }

void BaseProgressBarView::ResumeAnimationToZero() {
  canAnimateToZero = true;
  if (_runningEmptyings > 0) return;
  AnimateToZero(_currentDuration, _currentRatio);
}

}  // namespace app
