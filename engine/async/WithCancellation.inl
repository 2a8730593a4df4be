#pragma once

namespace engine {

template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  if (token.IsCancellationRequested()) return FromCanceled<T>();
  auto state = std::make_shared<detail::TaskState<T>>();
  // The inner task is kept alive by this wait (its waiters are what keep a pending task alive);
  // cancelling lets go of it, so a task that never completes does not keep itself for ever.
  auto keep = std::make_shared<std::shared_ptr<detail::TaskState<T>>>(task.State());
  auto registration = std::make_shared<CancellationRegistration>();
  std::weak_ptr<detail::TaskState<T>> weak = state;
  *registration = token.Register([weak, keep] {
    keep->reset();
    if (auto s = weak.lock()) s->TrySetException(std::make_exception_ptr(OperationCanceledException()));
  });
  (*keep)->OnCompleted([state, keep, registration] {
    auto inner = *keep;
    registration->Unregister();
    keep->reset();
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
