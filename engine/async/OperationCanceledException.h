#pragma once
#include <stdexcept>

namespace engine {

// Thrown by every wait whose cancellation token fired.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

bool IsCancellation(const std::exception_ptr& error);

}  // namespace engine
