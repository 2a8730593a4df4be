#pragma once
#include <exception>

#include "engine/async/UnobservedExceptions.h"

namespace engine {

// Runs one lifecycle callback. An exception escaping it is logged (cancellation silently dropped)
// and the frame goes on with the next component, as a game engine does.
template <class F>
void SceneCallback(F&& callback) {
  try {
    callback();
  } catch (...) {
    UnobservedExceptions::Report(std::current_exception());
  }
}

}  // namespace engine
