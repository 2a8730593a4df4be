#include "engine/core/ProcessState.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kStages = static_cast<size_t>(ProcessState::Stage::Frames) + 1;

struct Registry {
  std::mutex mutex;
  std::array<std::vector<std::function<void()>>, kStages> resets;
};

Registry& Resets() {
  static Registry* registry = new Registry;  // never destroyed: singletons may register at exit
  return *registry;
}

}  // namespace

void ProcessState::Register(std::function<void()> reset, Stage stage) {
  auto& registry = Resets();
  std::lock_guard lock(registry.mutex);
  registry.resets[static_cast<size_t>(stage)].push_back(std::move(reset));
}

// Each stage is copied before it runs: a reset may touch a singleton for the first time, and that
// one registers (and starts clean) without disturbing the walk.
void ProcessState::ResetAll() {
  auto& registry = Resets();
  for (size_t stage = 0; stage < kStages; ++stage) {
    std::vector<std::function<void()>> resets;
    {
      std::lock_guard lock(registry.mutex);
      resets = registry.resets[stage];
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
  }
  Time::Reset(0.0);
}

}  // namespace engine
