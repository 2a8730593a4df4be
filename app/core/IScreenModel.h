#pragma once
#include "app/core/ScreenParam.h"
#include "engine/async/Task.h"

namespace app {

class IModel {
 public:
  virtual ~IModel() = default;
};

class IPresenter {
 public:
  virtual ~IPresenter() = default;
};

// A screen's logic for one visit: Run until the user leaves, Stop hides the view, Dispose frees it.
class IScreenModel : public IModel {
 public:
  virtual engine::Task<void> Run(ScreenParam param) = 0;
  virtual engine::Task<void> Stop() = 0;
  virtual void Dispose() = 0;
};

}  // namespace app
