#pragma once
#include <vector>

#include "app/core/IScreenController.h"

namespace spinetest {

// Records the screens asked for instead of running them.
struct RecordingScreenController : app::IScreenController {
  std::vector<app::ScreenModelMap> requests;
  app::ScreenModelMap currentState() const override { return app::ScreenModelMap::StartGame; }
  engine::Task<void> RunModel(app::ScreenModelMap map, app::ScreenParam) override {
    requests.push_back(map);
    return engine::CompletedTask();
  }
};

}  // namespace spinetest
