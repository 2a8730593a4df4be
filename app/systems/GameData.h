#pragma once

namespace app {

// The saved settings record.
struct GameData {
  bool isVolumeOn = true;
};

}  // namespace app
