#pragma once
#include <string>

#include "app/addons/OpenAddonResult.h"

namespace app {

// Hands a delivered add-on file to the game and classifies the outcome.
class AddonOpener {
 public:
  // Deleted when no file is at the path (the opener is then not called); NotInstalled when nothing
  // can open it; NotSupported when the bridge cannot do it; Unknown, logged, for any other failure.
  static OpenAddonResult OpenAddon(const std::string& pathToAddon);
};

}  // namespace app
