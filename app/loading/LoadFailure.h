#pragma once
#include <exception>
#include <string>

#include "app/loading/LoadStatus.h"

namespace app {

// What an exception that ended a load means: its status and whether it belongs in the log.
struct LoadFailure {
  LoadStatus status = LoadStatus::UnknownError;
  bool logged = true;
  std::string message;

  // Tried in this order, the first match deciding: cancellation (Cancel, silent); HTTP request and
  // network failures (ConnectionError); file not found (InternalError); invalid or out-of-range
  // argument (InternalError); access refused, read-only file system (NoAccess); any other whose
  // message holds "Disk full." (DiskIsFull, silent; a no-space error of the file system is worded
  // so); anything else (UnknownError).
  static LoadFailure From(const std::exception_ptr& error);
};

}  // namespace app
