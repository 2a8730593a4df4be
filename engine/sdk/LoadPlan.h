#pragma once
#include <optional>
#include <string>

#include "engine/sdk/SimulatorConfig.h"

namespace engine::sdk {

// Decides how the next load of one format of one network ends, from its configuration: with no
// fill when the format does not fill, else with the next of its configured load errors, else with
// an ad. The count of loads is kept per key ("corvid.interstitial") and cleared when the frame
// pump resets. Safe from any thread.
class LoadPlan {
 public:
  // The error code the load fails with, or none for a filled load.
  static std::optional<int> NextFailure(const std::string& key, const FormatConfig& format, int noFillCode);
};

}  // namespace engine::sdk
