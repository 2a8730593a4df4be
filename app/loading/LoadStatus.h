#pragma once

namespace app {

// Outcome of a file load, shared by the whole file-delivery subsystem.
enum class LoadStatus {
  InProgress = 0,  // a load of the same file is already running; nothing new was started
  Success = 1,
  Cancel = 2,
  DiskIsFull = 3,
  NoAccess = 4,
  InternalError = 5,
  ConnectionError = 6,
  UnknownError = 7,
};

// The enumerator's name ("Success"), as the log lines print it; "Unknown" for a value outside the set.
const char* ToString(LoadStatus status);

}  // namespace app
