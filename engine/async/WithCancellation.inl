#pragma once

namespace engine {

template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  if (token.IsCancellationRequested()) return FromCanceled<T>();
  auto state = std::make_shared<detail::TaskState<T>>();
  // Ownership runs one way: the inner task's waiter list holds this wait, the wait holds its token
  // registration, and the token sees the wait only weakly. So a wait that nothing completes or
  // cancels goes with its last owner, and a wait whose inner task went still ends with its token.
  std::weak_ptr<detail::TaskState<T>> weak = state;
  state->HoldWhilePending(std::make_shared<CancellationRegistration>(token.Register([weak] {
    if (auto s = weak.lock()) s->TrySetException(std::make_exception_ptr(OperationCanceledException()));
  })));
  // The inner state runs this callback itself, so a weak link back to it is always alive then.
  std::weak_ptr<detail::TaskState<T>> weakInner = task.State();
  task.State()->OnCompleted([state, weakInner] {
    auto inner = weakInner.lock();
    if (!inner) return;
    if (inner->IsFaulted()) {
      inner->MarkObserved();
      state->TrySetException(inner->Error());
    } else if constexpr (std::is_void_v<T>) {
      state->TrySetResult();
    } else {
      state->TrySetResult(inner->Result());
    }
  });
  return Task<T>(state);
}

}  // namespace engine
