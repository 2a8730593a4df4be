#include "app/addons/OpenAddonResult.h"

namespace app {

const char* ToString(OpenAddonResult result) {
  switch (result) {
    case OpenAddonResult::Success: return "Success";
    case OpenAddonResult::Deleted: return "Deleted";
    case OpenAddonResult::NotInstalled: return "NotInstalled";
    case OpenAddonResult::NotSupported: return "NotSupported";
    case OpenAddonResult::Unknown: return "Unknown";
  }
  return "Unknown";
}

}  // namespace app
