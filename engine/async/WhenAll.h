#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Completes when every task has completed. Fails with the first failure in list order, once all
// are done, like the task library it stands in for. Each task's waiter list holds the combined
// task and the outcomes so far, never the tasks themselves: a task that never completes keeps
// nothing alive once its owners go.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  auto state = std::make_shared<detail::TaskState<void>>();
  if (tasks.empty()) {
    state->TrySetResult();
    return Task<void>(state);
  }
  struct Outcomes {
    size_t remaining;
    std::vector<std::exception_ptr> errors;
  };
  auto outcomes = std::make_shared<Outcomes>(Outcomes{tasks.size(), std::vector<std::exception_ptr>(tasks.size())});
  for (size_t i = 0; i < tasks.size(); ++i) {
    // The task runs this callback itself, so the weak link is alive then.
    std::weak_ptr<detail::TaskState<void>> weakTask = tasks[i].State();
    tasks[i].OnCompleted([state, outcomes, weakTask, i] {
      if (auto task = weakTask.lock(); task && task->IsFaulted()) {
        task->MarkObserved();
        outcomes->errors[i] = task->Error();
      }
      if (--outcomes->remaining != 0) return;
      for (const auto& error : outcomes->errors) {
        if (error) {
          state->TrySetException(error);
          return;
        }
      }
      state->TrySetResult();
    });
  }
  return Task<void>(state);
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  auto state = std::make_shared<detail::TaskState<std::vector<T>>>();
  if (tasks.empty()) {
    state->TrySetResult({});
    return Task<std::vector<T>>(state);
  }
  struct Outcomes {
    size_t remaining;
    std::vector<std::optional<T>> values;
    std::vector<std::exception_ptr> errors;
  };
  auto outcomes = std::make_shared<Outcomes>(
      Outcomes{tasks.size(), std::vector<std::optional<T>>(tasks.size()), std::vector<std::exception_ptr>(tasks.size())});
  for (size_t i = 0; i < tasks.size(); ++i) {
    std::weak_ptr<detail::TaskState<T>> weakTask = tasks[i].State();
    tasks[i].OnCompleted([state, outcomes, weakTask, i] {
      if (auto task = weakTask.lock()) {
        task->MarkObserved();
        if (task->IsFaulted()) outcomes->errors[i] = task->Error();
        else outcomes->values[i].emplace(task->Result());
      }
      if (--outcomes->remaining != 0) return;
      std::vector<T> results;
      results.reserve(outcomes->values.size());
      for (size_t k = 0; k < outcomes->values.size(); ++k) {
        if (outcomes->errors[k] || !outcomes->values[k]) {
          state->TrySetException(outcomes->errors[k] ? outcomes->errors[k]
                                                     : std::make_exception_ptr(std::logic_error("A task went without a result.")));
          return;
        }
        results.push_back(std::move(*outcomes->values[k]));
      }
      state->TrySetResult(std::move(results));
    });
  }
  return Task<std::vector<T>>(state);
}

}  // namespace engine
