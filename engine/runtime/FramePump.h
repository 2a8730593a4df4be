#pragma once
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/runtime/FrameLoop.h"

namespace engine {

// Drives the frame loop on a virtual clock in fixed 1/60 s frames (tests, the headless host).
// Construction and destruction both reset the process state (engine::ProcessState::ResetAll), so
// every user starts clean and leaves nothing behind.
class FramePump {
 public:
  FramePump();
  ~FramePump();
  FramePump(const FramePump&) = delete;
  FramePump& operator=(const FramePump&) = delete;

  // Advances the virtual clock by exactly 1/60 s, then ticks.
  void Frame();
  void Frames(int count);
  // round(seconds * 60) frames.
  void Seconds(double seconds);

  FrameLoop& Loop() { return _loop; }
  VirtualClock& GetClock() { return _clock; }
  double Now() const { return _clock.Now(); }

 private:
  VirtualClock _clock;
  FrameLoop _loop;
};

}  // namespace engine
