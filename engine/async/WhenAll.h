#pragma once
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Completes when every task has completed. Fails with the first failure in list order, once all
// are done, like the task library it stands in for.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  auto state = std::make_shared<detail::TaskState<void>>();
  if (tasks.empty()) {
    state->TrySetResult();
    return Task<void>(state);
  }
  auto remaining = std::make_shared<size_t>(tasks.size());
  auto all = std::make_shared<std::vector<Task<void>>>(tasks);
  for (auto& task : tasks) {
    task.OnCompleted([state, remaining, all] {
      if (--*remaining != 0) return;
      for (auto& t : *all) {
        t.MarkObserved();
        if (t.IsFaulted()) {
          state->TrySetException(t.Error());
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
  auto all = std::make_shared<std::vector<Task<T>>>(tasks);
  auto remaining = std::make_shared<size_t>(tasks.size());
  auto finish = [state, all] {
    std::vector<T> results;
    for (auto& t : *all) {
      t.MarkObserved();
      if (t.IsFaulted()) {
        state->TrySetException(t.Error());
        return;
      }
      results.push_back(t.Result());
    }
    state->TrySetResult(std::move(results));
  };
  if (tasks.empty()) {
    finish();
    return Task<std::vector<T>>(state);
  }
  for (auto& task : tasks) {
    task.OnCompleted([remaining, finish] {
      if (--*remaining == 0) finish();
    });
  }
  return Task<std::vector<T>>(state);
}

}  // namespace engine
