// The save file as a user's disk may hold it: any bytes, read scrambled (the first input byte odd)
// or plain. A bad file must fall back to defaults, never end the process.
#include "app/systems/FileDataHandler.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (fuzzsupport::Quiet(), true);
  (void)quiet;
  if (size == 0) return 0;
  bool scrambled = data[0] & 1;
  auto bytes = fuzzsupport::AsText(data + 1, size - 1);
  const auto& dir = fuzzsupport::ScratchDir();
  fuzzsupport::WriteFile(dir / "gamedata.json", bytes);
  app::FileDataHandler handler(dir.string(), "gamedata.json", scrambled, "kqzv");
  (void)handler.Load();
  return 0;
}
