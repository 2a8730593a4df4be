// Addresses handed to the web request: which name a local file, and which file. A path turned into
// an address must come back as the same path.
#include "engine/net/FileAddress.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto text = fuzzsupport::AsText(data, size);
  (void)engine::net::FileAddress::ToPath(text);
  if (text.find('\0') != std::string_view::npos) return 0;
  std::filesystem::path path = "/" + std::string(text);
  auto back = engine::net::FileAddress::ToPath(engine::net::FileAddress::FromPath(path));
  if (!back || *back != path) __builtin_trap();
  return 0;
}
