#pragma once
#include <stdexcept>

namespace app {

// An HTTP request that failed as a request (rather than coming back with a status code).
class HttpRequestException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
