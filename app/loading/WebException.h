#pragma once
#include <stdexcept>

namespace app {

// A network failure below HTTP (the connection itself).
class WebException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
