#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/async/UnobservedExceptions.h"
#include "engine/core/Log.h"

namespace app {

class TaskExtensions {
 public:
  // Fire and forget: when `task` ends with an exception (a cancellation too), the exception goes
  // to the log at exception level. Runs on whatever thread completes the task; returns at once.
  template <typename T>
  static void LogException(engine::Task<T> task) {
    if (!task.IsValid()) return;
    task.MarkObserved();
    std::weak_ptr<engine::detail::TaskState<T>> weak = task.State();
    task.OnCompleted([weak] {
      auto state = weak.lock();
      if (state && state->IsFaulted()) engine::Log::Exception(engine::UnobservedExceptions::Describe(state->Error()));
    });
  }
};

}  // namespace app
