#include "engine/runtime/FramePump.h"

#include <cmath>

#include "engine/core/ProcessState.h"

namespace engine {

FramePump::FramePump() : _loop(_clock) { ProcessState::ResetAll(); }

FramePump::~FramePump() { ProcessState::ResetAll(); }

void FramePump::Frame() {
  _clock.AdvanceFrame();
  _loop.Tick();
}

void FramePump::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void FramePump::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

}  // namespace engine
