#pragma once
#include <string>

namespace app {

// A fresh random file name: eight lower-case letters or digits, a dot, three more ("k3v9q0ab.x7p").
// Drawn from its own generator, so it never disturbs the engine's seeded random sequence.
std::string RandomFileName();

}  // namespace app
