#pragma once

namespace engine {

template <typename T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  if (!token.CanBeCanceled() || task.IsCompleted()) return task;
  if (token.IsCancellationRequested()) return FromCanceled<T>();
  auto state = std::make_shared<detail::TaskState<T>>();
  auto registration = std::make_shared<CancellationRegistration>();
  std::weak_ptr<detail::TaskState<T>> weak = state;
  *registration = token.Register([weak] {
    if (auto s = weak.lock()) s->TrySetException(std::make_exception_ptr(OperationCanceledException()));
  });
  auto inner = task.State();
  // The inner state runs this callback itself, so it only needs a weak link back: a strong one
  // would keep a never-completed inner task alive for ever.
  std::weak_ptr<detail::TaskState<T>> weakInner = inner;
  inner->OnCompleted([state, weakInner, registration] {
    auto inner = weakInner.lock();
    registration->Unregister();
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
