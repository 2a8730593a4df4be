/*
 * Sorts an exception into a load status, a logging choice and a message. From rethrows the stored
 * exception to match it by type, system errors are sorted further by code, and what remains goes
 * to FromOther, which looks at the text.
 */
#include "app/loading/LoadFailure.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "app/loading/HttpRequestException.h"
#include "app/loading/WebException.h"
#include "engine/async/OperationCanceledException.h"

namespace app {
namespace {

// FromSystemError writes this text and FromOther searches for it, so both must use the same
// constant.
constexpr const char* kDiskFull = "Disk full.";

LoadFailure Make(LoadStatus status, bool logged, std::string message) {
  return LoadFailure{status, logged, std::move(message)};
}

LoadFailure FromOther(std::string message) {
  if (message.find(kDiskFull) != std::string::npos) return Make(LoadStatus::DiskIsFull, false, std::move(message));
  return Make(LoadStatus::UnknownError, true, std::move(message));
}

LoadFailure FromSystemError(const std::system_error& e) {
  const auto& code = e.code();
  if (code == std::errc::no_such_file_or_directory) return Make(LoadStatus::InternalError, true, e.what());
  if (code == std::errc::invalid_argument) return Make(LoadStatus::InternalError, true, e.what());
  if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
      code == std::errc::read_only_file_system) {
    return Make(LoadStatus::NoAccess, true, e.what());
  }
  std::string message = e.what();
  // The prefix makes FromOther return DiskIsFull, unlogged. The quota error has no std::errc name,
  // so it is compared by number.
  if (code == std::errc::no_space_on_device || code == std::error_condition(EDQUOT, std::generic_category())) message = std::string(kDiskFull) + " " + message;
  return FromOther(std::move(message));
}

}  // namespace

LoadFailure LoadFailure::From(const std::exception_ptr& error) {
  try {
    // Handler order matters: the later std::exception handler would also catch the specific types
    // above it. std::filesystem::filesystem_error derives from std::system_error and so is sorted
    // by its code.
    std::rethrow_exception(error);
  } catch (const engine::OperationCanceledException& e) {
    return Make(LoadStatus::Cancel, false, e.what());
  } catch (const HttpRequestException& e) {
    return Make(LoadStatus::ConnectionError, true, e.what());
  } catch (const WebException& e) {
    return Make(LoadStatus::ConnectionError, true, e.what());
  } catch (const std::system_error& e) {
    return FromSystemError(e);
  } catch (const std::invalid_argument& e) {
    return Make(LoadStatus::InternalError, true, e.what());
  } catch (const std::out_of_range& e) {
    return Make(LoadStatus::InternalError, true, e.what());
  } catch (const std::exception& e) {
    return FromOther(e.what());
  } catch (...) {
    return FromOther("Unknown exception");
  }
}

}  // namespace app
