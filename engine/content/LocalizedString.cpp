#include "engine/content/LocalizedString.h"

#include "engine/content/LocalizationSettings.h"

namespace engine {

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  return LocalizationSettings::Main().GetLocalizedString(tableReference, tableEntryReference);
}

Task<std::string> LocalizedString::GetLocalizedStringAsync() const {
  if (IsEmpty()) co_return std::string();
  // Copies: the reference may belong to an object that goes while we wait.
  std::string table = tableReference, entry = tableEntryReference;
  auto& settings = LocalizationSettings::Main();
  if (!settings.IsInitialized()) co_await settings.InitializationOperation();
  co_return settings.GetLocalizedString(table, entry);
}

}  // namespace engine
