#pragma once
#include "app/core/IScreenController.h"

namespace app {

class ScreenControllerExtension {
 public:
  static engine::Task<void> RunController(IScreenController& self, ScreenModelMap screenModelMap) {
    return self.RunModel(screenModelMap, {});
  }
};

}  // namespace app
