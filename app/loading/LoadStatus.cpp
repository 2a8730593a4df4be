/*
 * Gives each load status its fixed name as a static string that callers need not free.
 */
#include "app/loading/LoadStatus.h"

namespace app {

const char* ToString(LoadStatus status) {
  // Without a default label, compilers that warn about unhandled enumerators can point out a newly
  // added status.
  switch (status) {
    case LoadStatus::InProgress: return "InProgress";
    case LoadStatus::Success: return "Success";
    case LoadStatus::Cancel: return "Cancel";
    case LoadStatus::DiskIsFull: return "DiskIsFull";
    case LoadStatus::NoAccess: return "NoAccess";
    case LoadStatus::InternalError: return "InternalError";
    case LoadStatus::ConnectionError: return "ConnectionError";
    case LoadStatus::UnknownError: return "UnknownError";
  }
  return "Unknown";
}

}  // namespace app
