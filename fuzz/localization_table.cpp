// A string table as a translator edits it.
#include "engine/content/TableFileParser.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  auto table = engine::TableFileParser::Parse(fuzzsupport::AsText(data, size), "fuzz.txt", errors);
  (void)table;
  return 0;
}
