#pragma once
#include "app/widgets/IProgress.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace app {

// A progress bar animated frame by frame: Animate fills it toward a target at value / duration per
// second, AnimateToZero empties it from a value over a duration. Clearing canAnimate (or
// canAnimateToZero) is the pause: the running loop ends at its next check.
//
// Resuming a fill keeps the fill's speed: it goes on from where the last fill stopped, toward the
// full bar, at the ratio per second that fill had, so it takes the full-bar time at that speed
// scaled by the remaining fraction (1 - ratio). (The loop zeroes the stored ratio when it ends, so
// restarting from it would empty the bar.) With no earlier fill to go on from, the stored ratio is
// the duration, which reaches the full bar on its first step. Resuming before the paused loop has
// seen the pause lets that loop carry on, so one fill never turns into two loops; the same holds
// for emptyings, which resume from the stored ratio over the time that was left.
class BaseProgressBarView : public engine::Component, public IProgress {
 public:
  static constexpr float Epsilon = 0.1f;

  bool canAnimate = false;
  bool canAnimateToZero = false;
  bool isComplete = false;

  void Report(float value) override = 0;
  virtual void ReportToZero(float value) = 0;

  // Completes when the fill reached `value` or was paused; with a cancellation when the object goes.
  engine::Task<void> Animate(float duration, float value);
  engine::Task<void> AnimateToZero(float duration, float currentValue);
  void PauseAnimation();
  void ResumeAnimation();
  void PauseAnimationToZero();
  void ResumeAnimationToZero();

  float CurrentRatio() const { return _currentRatio; }
  float CurrentDuration() const { return _currentDuration; }

 private:
  float _currentRatio = 0.0f;
  float _currentDuration = 0.0f;
  // Where the last fill stopped and its ratio per second (0: none yet, or an instant one).
  float _resumeRatio = 0.0f;
  float _resumeRate = 0.0f;
  int _runningFills = 0;
  int _runningEmptyings = 0;
};

}  // namespace app
