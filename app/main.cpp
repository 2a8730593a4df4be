#include <cstdio>
#include <string>

#include "app/layouts/AppScene.h"
#include "engine/host/Application.h"
#include "engine/host/CommandLine.h"
#include "engine/sdk/SimulatorConfig.h"

int main(int argc, char** argv) {
  // The command line is checked first: a bad option must be reported before any file it names is
  // read. Then the simulators' configuration: a bad file is a usage error.
  engine::CommandLine::Result parsed = engine::CommandLine::Parse(argc, argv);
  if (parsed.ok() && !parsed.options.help && !parsed.options.version && !parsed.options.adsSimFile.empty()) {
    try {
      engine::sdk::LoadSimulatorConfig(parsed.options.adsSimFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "addoncrate: %s\n", e.what());
      return 2;
    }
  }
  return engine::Application::Run(argc, argv, app::BuildAppScene);
}
