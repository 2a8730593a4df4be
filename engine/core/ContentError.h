#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A file the app ships with (configuration, tables) is broken. Thrown while the scene is built,
// it ends the start with a usage-error exit and its message instead of an empty window: only
// whoever packaged the app can mend it. The message names the file and the member at fault.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
