#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace app {

// The cooldown between full-screen ads. Ends at construction, so nothing waits at start-up; a new
// start drops the running delay and begins the whole cooldown again.
class AdsTimer {
 public:
  // `token` stops a pending delay when its owner goes.
  explicit AdsTimer(float timeToDelay, engine::CancellationToken token = {});
  bool IsTimerEnd() const { return _delayTask.IsCompleted(); }
  void StartTimer();

 private:
  float _timeToDelay;
  engine::Task<void> _delayTask;
  engine::CancellationToken _token;
};

}  // namespace app
