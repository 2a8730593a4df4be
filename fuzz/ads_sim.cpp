// The --ads-sim file. Its reader refuses a bad file with a runtime_error naming the problem; any
// other way out is a finding.
#include <stdexcept>

#include "engine/sdk/SimulatorConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto path = fuzzsupport::ScratchDir() / "ads-sim.json";
  fuzzsupport::WriteFile(path, fuzzsupport::AsText(data, size));
  try {
    engine::sdk::LoadSimulatorConfig(path);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
