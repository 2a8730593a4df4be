#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskState.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class TaskAwaiter final : public Continuation {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
  TaskAwaiter(const TaskAwaiter&) = delete;
  TaskAwaiter& operator=(const TaskAwaiter&) = delete;
  // A frame destroyed while it waits takes itself off the list, so nothing resumes a dead frame.
  ~TaskAwaiter() override {
    if (registered) _state->RemoveContinuation(this);
  }

  bool await_ready() const noexcept { return _state->IsCompleted(); }
  void await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    _state->AddContinuation(this);
  }
  decltype(auto) await_resume() {
    _state->MarkObserved();
    if constexpr (std::is_void_v<T>) {
      _state->Result();
    } else {
      return T(_state->Result());
    }
  }
  void Fire() override { _handle.resume(); }

 private:
  std::shared_ptr<TaskState<T>> _state;
  std::coroutine_handle<> _handle;
};

template <typename T>
class PromiseBase {
 public:
  PromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
  ~PromiseBase() { FrameRegistry::Remove(&_node); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      // The frame goes first, so its locals are gone before any waiter runs.
      auto state = std::move(handle.promise()._state);
      auto error = handle.promise()._error;
      bool hasValue = handle.promise().HasValue();
      auto publish = handle.promise().TakePublisher();
      handle.destroy();
      if (error) state->TrySetException(error);
      else if (hasValue) publish(*state);
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { _error = std::current_exception(); }

  void Register(std::coroutine_handle<> handle) {
    _node.handle = handle;
    FrameRegistry::Add(&_node);
  }

 protected:
  std::shared_ptr<TaskState<T>> _state;
  std::exception_ptr _error;
  FrameRegistry::Node _node;
};

template <typename T>
class Promise final : public PromiseBase<T> {
 public:
  Task<T> get_return_object();
  template <typename U>
  void return_value(U&& value) {
    _value.emplace(std::forward<U>(value));
  }
  bool HasValue() const { return _value.has_value(); }
  auto TakePublisher() {
    return [value = std::move(_value)](TaskState<T>& state) mutable { state.TrySetResult(std::move(*value)); };
  }

 private:
  std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() { _returned = true; }
  bool HasValue() const { return _returned; }
  auto TakePublisher() {
    return [](TaskState<void>& state) { state.TrySetResult(); };
  }

 private:
  bool _returned = false;
};

}  // namespace detail

// An awaitable unit of work. A coroutine returning Task starts at once, inside the call, and runs
// to its first real wait. Copies share one result; dropping every copy does not stop the work.
template <typename T>
class Task {
 public:
  using promise_type = detail::Promise<T>;
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

  bool IsValid() const { return _state != nullptr; }
  bool IsCompleted() const { return _state && _state->IsCompleted(); }
  bool IsFaulted() const { return _state && _state->IsFaulted(); }
  bool IsCanceled() const { return _state && _state->IsCanceled(); }
  bool IsSucceeded() const { return _state && _state->IsSucceeded(); }
  std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

  // The result of a completed task; rethrows its failure. Reading it counts as observing it.
  decltype(auto) Result() const {
    _state->MarkObserved();
    return _state->Result();
  }
  // Takes responsibility for a failure away from the unobserved-exception handler.
  void MarkObserved() const {
    if (_state) _state->MarkObserved();
  }
  // Runs `fn` when the task completes (at once if it has).
  void OnCompleted(std::function<void()> fn) const { _state->OnCompleted(std::move(fn)); }

  detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(_state); }

  const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

 private:
  std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
  this->Register(std::coroutine_handle<Promise<T>>::from_promise(*this));
  return Task<T>(this->_state);
}

inline Task<void> Promise<void>::get_return_object() {
  this->Register(std::coroutine_handle<Promise<void>>::from_promise(*this));
  return Task<void>(this->_state);
}

}  // namespace detail

template <typename T>
Task<T> FromResult(T value) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->TrySetResult(std::move(value));
  return Task<T>(state);
}

inline Task<void> CompletedTask() {
  auto state = std::make_shared<detail::TaskState<void>>();
  state->TrySetResult();
  return Task<void>(state);
}

template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->TrySetException(std::move(error));
  return Task<T>(state);
}

template <typename T = void>
Task<T> FromCanceled() {
  return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

// Destroys the frames of coroutines still suspended (end of a run, end of a test).
inline void DestroySuspendedCoroutines() { detail::FrameRegistry::DestroyAll(); }
inline size_t LiveCoroutineCount() { return detail::FrameRegistry::Count(); }

}  // namespace engine
