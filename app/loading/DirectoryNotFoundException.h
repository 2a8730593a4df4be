#pragma once
#include <stdexcept>

namespace app {

// A directory that an operation needs is not there.
class DirectoryNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
