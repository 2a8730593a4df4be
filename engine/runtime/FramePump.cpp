#include "engine/runtime/FramePump.h"

#include <cmath>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

void FramePump::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

// The scene goes first: its destruction cancels the destroy tokens, so coroutines waiting under
// them unwind normally before the queues and the remaining suspended frames are dropped.
void FramePump::ResetGlobals() {
  Scene::Main().Clear();
  for (auto& hook : ResetHooks()) hook();
  Scheduler::Main().Reset();
  DestroySuspendedCoroutines();
  Time::Reset(0.0);
}

FramePump::FramePump() : _loop(_clock) { ResetGlobals(); }

FramePump::~FramePump() { ResetGlobals(); }

void FramePump::Frame() {
  _clock.AdvanceFrame();
  _loop.Tick();
}

void FramePump::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void FramePump::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

}  // namespace engine
