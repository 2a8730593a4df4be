#pragma once
#include "engine/host/HostOptions.h"

namespace app {

// Builds the app's one scene: the root canvas with its safe zone, the scene singletons, the start
// view, the installers, and runs the composition root. Screens start on the first frame.
void BuildAppScene(const engine::HostOptions& options);

}  // namespace app
