#pragma once
#include "engine/tween/TweenManager.h"
#include "tests/support/UiFixture.h"

namespace widgettest {

// The UI fixture with the tween phase installed and the clock under way: two frames have run, so
// Time::DeltaTime already reads 1/60 s (the very first frame has no time step) and every later
// frame is exactly 1/60 s.
class WidgetFixture : public uitest::UiFixture {
 protected:
  WidgetFixture() {
    engine::TweenManager::Attach(pump.Loop());
    pump.Frames(2);
  }
};

}  // namespace widgettest
