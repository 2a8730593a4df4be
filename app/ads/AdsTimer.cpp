/*
 * Turns the cooldown into one delay task, whose completion is what IsTimerEnd reports.
 */
#include "app/ads/AdsTimer.h"

#include "engine/async/Scheduler.h"

namespace app {

AdsTimer::AdsTimer(float timeToDelay, engine::CancellationToken token)
    : _timeToDelay(timeToDelay), _delayTask(engine::CompletedTask()), _token(std::move(token)) {}

void AdsTimer::StartTimer() {
  // Whole milliseconds, truncated.
  auto milliseconds = static_cast<int64_t>(_timeToDelay * 1000.0f);
  // A cooldown under one millisecond, such as 0.0004 s, truncates to 0 and ends at once.
  if (milliseconds <= 0) {
    _delayTask = engine::CompletedTask();
    return;
  }
  _delayTask = engine::Delay(static_cast<double>(milliseconds) / 1000.0, _token);
}

}  // namespace app
