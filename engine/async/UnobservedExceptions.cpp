/*
 * Last stop for task failures nobody observed: cancellations are dropped, the rest go to the
 * installed handler or, without one, to the log.
 */
#include "engine/async/UnobservedExceptions.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

UnobservedExceptions::Handler& CurrentHandler() {
  static UnobservedExceptions::Handler handler;
  return handler;
}

}  // namespace

// An exception_ptr shows its type only when rethrown, so this throws and catches once per call.
// Null counts as no cancellation.
bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void UnobservedExceptions::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

// Assigning nullptr empties the function, which sends Report back to the log.
void UnobservedExceptions::ResetHandler() { CurrentHandler() = nullptr; }

// Needs a non-null error, since rethrowing null is undefined; Report filters null out first.
std::string UnobservedExceptions::Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

void UnobservedExceptions::Report(std::exception_ptr error) {
  if (!error || IsCancellation(error)) return;
  if (CurrentHandler()) {
    CurrentHandler()(error);
    return;
  }
  Log::Exception(Describe(error));
}

}  // namespace engine
