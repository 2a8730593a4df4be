#include "app/systems/LanguageScrollImage.h"

#include <stdexcept>

#include "app/systems/LocalizedAssetLookup.h"
#include "engine/content/LocalizationSettings.h"

namespace app {

engine::Task<void> LanguageScrollImage::SetLocale(engine::Locale locale) {
  auto token = DestroyToken();
  co_await engine::LocalizationSettings::Instance().InitializationOperation();
  if (token.IsCancellationRequested()) co_return;
  _locale = locale;
  auto handle = LocalizedAssetLookup::GetLocalizedAssetAsync<engine::Sprite>(sprites, locale);
  auto sprite = co_await handle.Task();
  if (token.IsCancellationRequested()) co_return;
  if (!sprite) throw std::runtime_error("No flag picture for " + locale.code);
  // The handle stays loaded: the flag keeps showing it for the row's lifetime.
  if (image) {
    image->SetSprite(sprite);
    image->SetEnabled(true);
  }
}

}  // namespace app
