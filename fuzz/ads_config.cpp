// content/ads_config.json as a maintainer edits it. Refusing a bad file with a message (a
// runtime_error) is an answer; a JSON library error escaping the reader is a finding.
#include <stdexcept>

#include "app/ads/GeneralAdSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (fuzzsupport::Quiet(), true);
  (void)quiet;
  try {
    (void)app::ParseAdSettings(std::string(fuzzsupport::AsText(data, size)), "ads_config.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
