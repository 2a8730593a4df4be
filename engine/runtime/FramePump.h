#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Time.h"
#include "engine/runtime/FrameLoop.h"

namespace engine {

// Drives the frame loop on a virtual clock in fixed 1/60 s frames (tests, the headless host).
// Construction starts from a clean state (time, scheduler, scene, registered managers); destruction
// clears the scene, runs the reset hooks, drops the scheduler's queues and destroys suspended
// coroutines, so the next user starts clean.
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

  // Global managers (tweens and the like) register their clean-up here, once; it runs at every
  // pump's construction and destruction.
  static void AddResetHook(std::function<void()> hook);
  // Also runs the hooks; for code that resets without a pump.
  static void ResetGlobals();

 private:
  VirtualClock _clock;
  FrameLoop _loop;
};

}  // namespace engine
