#pragma once
#include <atomic>
#include <cstdint>

#include "engine/async/Task.h"

namespace app {

// The growing wait before a failed load is tried again: 2 to the power of the attempt, capped at
// MaxRetryAttempt (with 3: 2, 4, 8, 8, ... seconds). A successful load resets it; that happens on
// the network's thread, hence the atomic.
class RequestRetryDelayer {
 public:
  explicit RequestRetryDelayer(int32_t maxRetryAttempt) : MaxRetryAttempt(maxRetryAttempt) {}

  int32_t MaxRetryAttempt;

  // Main thread: counts the attempt and completes after its delay, on the frame loop.
  engine::Task<void> Wait();
  void Reset() { _retryAttempt = 0; }
  int32_t RetryAttempt() const { return _retryAttempt; }

  // The delay of an attempt in whole milliseconds.
  int64_t DelayMilliseconds(int32_t attempt) const;

 private:
  std::atomic<int32_t> _retryAttempt{0};
};

}  // namespace app
