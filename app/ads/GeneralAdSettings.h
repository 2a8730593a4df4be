#pragma once
#include <filesystem>

#include "app/ads/corvid/CorvidParameters.h"
#include "app/ads/tallow/TallowParameters.h"

namespace app {

// The app's advertising settings, from content/ads_config.json.
struct GeneralAdSettings {
  // Network A loads its sample units instead of the configured ones; network B starts in test mode.
  bool IsTestAds = true;
  // Seconds between a watched full-screen ad and the next one; 0 or more.
  float AdCoolDown = 5.0f;
  CorvidParameters CorvidSettings;
  TallowParameters TallowSettings;
};

// Reads <assets>/content/ads_config.json. A missing file gives the defaults (test mode, cooldown 5,
// no identifiers) and a log line; a malformed file or value is logged at error level and the
// defaults stand for what could not be read.
GeneralAdSettings LoadAdSettings(const std::filesystem::path& assetsDir);
// The same from a JSON text; `source` names it in the log.
GeneralAdSettings ParseAdSettings(const std::string& text, const std::string& source);

}  // namespace app
