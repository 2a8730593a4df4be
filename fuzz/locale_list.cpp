// locales.json as a translator edits it, then the look-ups the app makes on what it read.
#include "engine/content/LocaleCatalog.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  auto catalog = engine::LocaleCatalog::Parse(fuzzsupport::AsText(data, size), "locales.json", errors);
  if (catalog.Locales().empty()) __builtin_trap();  // the app always has at least one language
  for (const auto& locale : catalog.Locales()) {
    (void)catalog.FallbackChain(locale.code);
    (void)catalog.MatchPosixLocale(locale.code + "_XX.UTF-8");
    if (catalog.IndexOf(locale.code) < 0) __builtin_trap();
  }
  (void)catalog.FallbackChain("pt-BR");
  return 0;
}
