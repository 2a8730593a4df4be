#pragma once
#include <stdexcept>

namespace engine {

// A misuse of the container: an unbound type, a binding given two sources, a circular dependency,
// a pool asked to take back something it does not own. The message names the types involved.
class DiError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
