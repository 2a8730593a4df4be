#pragma once

namespace app {

// Outcome of handing a delivered add-on file to the game.
enum class OpenAddonResult {
  Success = 0,       // handed over without an error
  Deleted = 1,       // no file (any more) at the path
  NotInstalled = 2,  // nothing on the device can open it: the game is not installed
  NotSupported = 3,  // the Java bridge does not support the operation
  Unknown = 4,
};

const char* ToString(OpenAddonResult result);

}  // namespace app
