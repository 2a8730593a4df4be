// The program's own command line (the arguments split at NUL bytes), --opener included.
#include "engine/host/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto args = fuzzsupport::SplitAtNul(fuzzsupport::AsText(data, size));
  auto result = engine::CommandLine::Parse(args);
  (void)result;
  return 0;
}
