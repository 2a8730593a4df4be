#pragma once
#include "engine/content/AssetHandle.h"
#include "engine/content/Locale.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/content/LocalizedAssetReference.h"

namespace app {

// Fetches a localised asset for a given locale rather than the selected one (each flag of the
// language row shows its own language's picture).
class LocalizedAssetLookup {
 public:
  template <class T>
  static engine::AssetHandle<T> GetLocalizedAssetAsync(const engine::LocalizedAssetReference& reference,
                                                       const engine::Locale& locale) {
    return engine::LocalizationSettings::Main().GetLocalizedAssetAsync<T>(reference, locale);
  }
};

}  // namespace app
