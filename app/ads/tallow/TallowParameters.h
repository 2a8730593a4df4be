#pragma once
#include <string>

namespace app {

// Network B's settings: the app's identifier at network B.
struct TallowParameters {
  std::string GameId;
};

}  // namespace app
