/*
 * Hands out a fixed number of slots on the main loop. A wait takes a free slot at once or parks in
 * a queue; Release gives its slot to the front of that queue before it ever raises the count. So
 * the count is 0 whenever somebody is parked.
 */
#include "engine/async/SemaphoreSlim.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"

namespace engine {

SemaphoreSlim::SemaphoreSlim(int initialCount, int maxCount)
    : _count(initialCount), _maxCount(maxCount), _alive(std::make_shared<bool>(true)) {
  if (initialCount < 0 || maxCount <= 0 || initialCount > maxCount) {
    throw std::invalid_argument("SemaphoreSlim: bad initial or maximum count");
  }
}

SemaphoreSlim::~SemaphoreSlim() { *_alive = false; }

Task<void> SemaphoreSlim::WaitAsync(CancellationToken token) {
  if (token.IsCancellationRequested()) return FromCanceled();
  if (_count > 0) {
    --_count;
    return CompletedTask();
  }
  auto waiter = std::make_shared<Waiter>();
  waiter->state = std::make_shared<detail::TaskState<void>>();
  std::weak_ptr<Waiter> weakWaiter = waiter;
  // The callback tests whether this pointer has expired, not the bool's value. It expires with the
  // semaphore, and `this` must not be touched after that.
  std::weak_ptr<bool> alive = _alive;
  waiter->registration = token.Register([this, weakWaiter, alive] {
    auto w = weakWaiter.lock();
    if (!w || alive.expired()) return;
    for (auto it = _waiters.begin(); it != _waiters.end(); ++it) {
      if (*it == w) {
        // Leaves the queue before the task fails, because failing resumes the waiting code inline
        // and that code may call back into this semaphore.
        _waiters.erase(it);
        break;
      }
    }
    w->state->TrySetException(std::make_exception_ptr(OperationCanceledException()));
  });
  _waiters.push_back(waiter);
  return Task<void>(waiter->state);
}

void SemaphoreSlim::Release() {
  if (!_waiters.empty()) {
    // The slot passes straight to the first waiter, so nobody can overtake it before it resumes.
    auto waiter = std::move(_waiters.front());
    _waiters.pop_front();
    // From here the slot belongs to this waiter. A cancellation firing before the posted work runs
    // would otherwise fail the wait and lose the slot.
    waiter->registration.Unregister();
    auto state = waiter->state;
    Scheduler::Main().Post([state] { state->TrySetResult(); });
    return;
  }
  if (_count >= _maxCount) throw std::logic_error("SemaphoreSlim: released more often than acquired");
  ++_count;
}

}  // namespace engine
