#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdk {

// One call the app made into a simulated SDK, with the unscaled time it was made at.
struct SdkCall {
  std::string sdk;     // "corvid", "tallow", "consent", "analytics"
  std::string call;    // "initialize", "load", "show", ...
  std::string detail;  // what identifies it: format and ad-unit id, placement, flags
  double time = 0.0;
};

// What the app asked of the simulators, in order, so tests and people can see which identifiers
// were loaded and when. Safe from any thread; cleared when the frame pump resets.
class SimulatorRecord {
 public:
  static SimulatorRecord& Main();
  void Add(std::string sdk, std::string call, std::string detail);
  std::vector<SdkCall> Calls() const;
  // The calls of one SDK and kind, in order.
  std::vector<SdkCall> Find(const std::string& sdk, const std::string& call) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<SdkCall> _calls;
};

}  // namespace engine::sdk
