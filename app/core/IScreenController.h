#pragma once
#include "app/core/ScreenModelMap.h"
#include "app/core/ScreenParam.h"
#include "engine/async/Task.h"

namespace app {

class IScreenController {
 public:
  virtual ~IScreenController() = default;
  virtual ScreenModelMap currentState() const = 0;
  // Fire and forget: callers never wait on it.
  virtual engine::Task<void> RunModel(ScreenModelMap screenModelMap, ScreenParam param = {}) = 0;
};

}  // namespace app
