#pragma once
#include <deque>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

// Counting semaphore with an asynchronous wait. A free slot lets the waiter go on at once, in
// its own call; parked waiters get the slot handed over in the order they came, and resume on the
// main thread at the start of the next frame.
class SemaphoreSlim {
 public:
  SemaphoreSlim(int initialCount, int maxCount);
  ~SemaphoreSlim();
  SemaphoreSlim(const SemaphoreSlim&) = delete;
  SemaphoreSlim& operator=(const SemaphoreSlim&) = delete;

  Task<void> WaitAsync(CancellationToken token = {});
  // Throws std::logic_error when the count would pass the maximum.
  void Release();
  int CurrentCount() const { return _count; }
  size_t WaitingCount() const { return _waiters.size(); }

 private:
  struct Waiter {
    std::shared_ptr<detail::TaskState<void>> state;
    CancellationRegistration registration;
  };
  int _count;
  int _maxCount;
  std::deque<std::shared_ptr<Waiter>> _waiters;
  std::shared_ptr<bool> _alive;
};

}  // namespace engine
