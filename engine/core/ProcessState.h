#pragma once
#include <functional>

namespace engine {

// The one owner of process-wide state. Each singleton registers its reset once, on first use;
// ResetAll puts the whole process back to a clean start (every pump's construction and destruction,
// the hosts around a run, and test fixtures). Configuration the host sets (paths, preferences, the
// screen) is not state here: it is set again by whoever starts.
class ProcessState {
 public:
  // Stages run in this order; within one, the resets run in reverse order of registration, so what
  // came later (and may lean on what came before) goes first.
  enum class Stage {
    Objects,   // the live object tree: its destroy tokens let waits under them unwind normally
    Services,  // managers, caches, simulators
    Queues,    // pending timers and callbacks
    Frames,    // coroutines still suspended
  };

  static void Register(std::function<void()> reset, Stage stage = Stage::Services);
  // Runs every registered reset, then restarts the clock at 0.
  static void ResetAll();
};

}  // namespace engine
