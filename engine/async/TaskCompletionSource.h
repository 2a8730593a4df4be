/*
 * Lets ordinary code finish a task that others await, through one state shared by the source and
 * its tasks. The first completion wins: the Try forms return false after that, while the Set forms
 * throw std::logic_error.
 */
#pragma once
#include <stdexcept>

#include "engine/async/Task.h"

namespace engine {

// A task completed by hand, once. Completing it resumes its waiters inline.
template <typename T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsCompleted() const { return _state->IsCompleted(); }

  // The extra parameter U makes the condition depend on the call, so a void source offers only the
  // overload without a value, and other sources only the one with it.
  template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
  bool TrySetResult(U value) {
    // Waiters resume inside this call and may destroy this source; the local copy keeps the state
    // alive until it returns.
    auto keep = _state;
    return keep->TrySetResult(std::move(value));
  }
  template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
  bool TrySetResult() {
    auto keep = _state;
    return keep->TrySetResult();
  }
  template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
  void SetResult(U value) {
    if (!TrySetResult(std::move(value))) throw std::logic_error("The task was already completed.");
  }
  template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
  void SetResult() {
    if (!TrySetResult()) throw std::logic_error("The task was already completed.");
  }
  bool TrySetException(std::exception_ptr error) {
    auto keep = _state;
    return keep->TrySetException(std::move(error));
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) throw std::logic_error("The task was already completed.");
  }
  // Cancellation is stored as a failure, so the task then reports both IsFaulted and IsCanceled.
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace engine
