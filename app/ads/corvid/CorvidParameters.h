#pragma once
#include <cstdint>

#include "app/ads/corvid/CorvidKeys.h"

namespace app {

// Network A's settings. Only Keys is read; the native-ad fields are kept for the configuration.
struct CorvidParameters {
  CorvidKeys Keys;
  int32_t NativePoolSize = 0;
  uint32_t NativeDisablerLayer = 0;  // a layer mask
};

}  // namespace app
