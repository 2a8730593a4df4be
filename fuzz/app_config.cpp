// content/app_config.json as a maintainer edits it. Refusing a bad file with a message (a
// runtime_error) is an answer; a JSON library error escaping the reader is a finding.
#include <stdexcept>

#include "app/core/AppConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (fuzzsupport::Quiet(), true);
  (void)quiet;
  const auto& dir = fuzzsupport::ScratchDir();
  fuzzsupport::WriteFile(dir / "content" / "app_config.json", fuzzsupport::AsText(data, size));
  try {
    (void)app::AppConfig::Load(dir);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
