/*
 * Counts failed attempts and turns the count into a wait.
 */
#include "app/ads/corvid/RequestRetryDelayer.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Scheduler.h"

namespace app {

int64_t RequestRetryDelayer::DelayMilliseconds(int32_t attempt) const {
  int32_t exponent = std::min(MaxRetryAttempt, attempt);
  return static_cast<int64_t>(std::pow(2.0, exponent) * 1000.0);
}

engine::Task<void> RequestRetryDelayer::Wait() {
  int32_t attempt = ++_retryAttempt;
  return engine::Delay(static_cast<double>(DelayMilliseconds(attempt)) / 1000.0);
}

}  // namespace app
