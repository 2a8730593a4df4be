#include <cstdio>
#include <string>

#include "app/layouts/AppScene.h"
#include "engine/host/Application.h"
#include "engine/sdk/SimulatorConfig.h"

int main(int argc, char** argv) {
  // The simulators' configuration is checked before anything starts: a bad file is a usage error.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) != "--ads-sim") continue;
    try {
      engine::sdk::LoadSimulatorConfig(argv[i + 1]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "addoncrate: %s\n", e.what());
      return 2;
    }
  }
  return engine::Application::Run(argc, argv, app::BuildAppScene);
}
