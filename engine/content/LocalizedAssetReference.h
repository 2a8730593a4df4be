#pragma once
#include <string>

namespace engine {

// Names an entry of an asset table; the entry holds one asset address per locale (a flag per language).
struct LocalizedAssetReference {
  std::string tableReference;
  std::string tableEntryReference;

  bool IsEmpty() const { return tableReference.empty() || tableEntryReference.empty(); }
};

}  // namespace engine
