#pragma once
#include <exception>
#include <functional>
#include <string>

namespace engine {

// A task that failed (other than by cancellation) and whose failure nobody awaited ends here.
// The default handler writes the failure to the log at exception level.
class UnobservedExceptions {
 public:
  using Handler = std::function<void(std::exception_ptr)>;
  static void SetHandler(Handler handler);
  static void ResetHandler();
  static void Report(std::exception_ptr error);
  static std::string Describe(const std::exception_ptr& error);
};

}  // namespace engine
