#pragma once
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/runtime/FramePump.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// A frame pump with the tween phase installed. One frame has already run, so the clock is under way
// and every later frame is exactly 1/60 s; tests create their tweens between frames and count
// frames from there.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    engine::TweenManager::Attach(pump.Loop());
    pump.Frame();
  }
  ~TweenTest() override { engine::Time::SetTimeScale(1.0f); }

  engine::FramePump pump;
};

}  // namespace tweentest
