#pragma once
#include <string>

#include "engine/async/Task.h"

namespace engine {

// Names an entry of a string table; resolved in the selected locale. Empty when either part is unset.
struct LocalizedString {
  std::string tableReference;
  std::string tableEntryReference;

  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry)
      : tableReference(std::move(table)), tableEntryReference(std::move(entry)) {}

  bool IsEmpty() const { return tableReference.empty() || tableEntryReference.empty(); }
  // The text now (finishes the localisation's loading first if it is still running). "" when empty.
  std::string GetLocalizedString() const;
  // The text once the localisation is initialised; completes at once when it is.
  Task<std::string> GetLocalizedStringAsync() const;

  bool operator==(const LocalizedString&) const = default;
};

}  // namespace engine
