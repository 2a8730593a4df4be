#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/LocalizedTable.h"

namespace engine {

// Reads the hand-editable table format (see content/README.md):
//
//   # a comment
//   table: Brankovar (Vellmoor)
//
//   [AddonName]
//   en: Brankovar (Vellmoor)
//   ru: Бранковар (Веллмур)
//     an indented line continues the text above on a new line
//
// Escapes in texts: \n line break, \t tab, \\ backslash. A malformed line is reported as
// "<fileName>, line N: ..." in `errors` and skipped; everything else in the file still loads.
// Returns nothing only when the file has no table name.
class TableFileParser {
 public:
  static std::optional<LocalizedTable> Parse(std::string_view text, const std::string& fileName,
                                             std::vector<std::string>& errors);
};

}  // namespace engine
