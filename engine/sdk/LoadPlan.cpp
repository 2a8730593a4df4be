#include "engine/sdk/LoadPlan.h"

#include <map>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace engine::sdk {
namespace {

struct Counts {
  std::mutex mutex;
  std::map<std::string, size_t> loads;
};

Counts& State() {
  static Counts counts;
  static const bool hooked = (ProcessState::Register([] {
                                std::lock_guard lock(counts.mutex);
                                counts.loads.clear();
                              }),
                              true);
  (void)hooked;
  return counts;
}

}  // namespace

std::optional<int> LoadPlan::NextFailure(const std::string& key, const FormatConfig& format, int noFillCode) {
  if (!format.fill) return noFillCode;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  size_t index = state.loads[key]++;
  if (index < format.loadErrors.size()) return format.loadErrors[index];
  return std::nullopt;
}

}  // namespace engine::sdk
