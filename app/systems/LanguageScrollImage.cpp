/*
 * Fills one flag in two waits: first for the localization settings, then for the given locale's
 * picture. The name is set between them, so a failed fetch leaves the new name beside the previous
 * picture.
 */
#include "app/systems/LanguageScrollImage.h"

#include <stdexcept>

#include "app/systems/LocalizedAssetLookup.h"
#include "app/widgets/SpriteCloner.h"
#include "engine/content/LocalizationSettings.h"

namespace app {

engine::Task<void> LanguageScrollImage::SetLocale(engine::Locale locale) {
  auto token = DestroyToken();
  co_await engine::LocalizationSettings::Main().InitializationOperation();
  // The component may be destroyed during a wait, so its members are touched only after this
  // check.
  if (token.IsCancellationRequested()) co_return;
  _locale = locale;
  if (nameText) nameText->SetText(locale.name);
  auto handle = LocalizedAssetLookup::GetLocalizedAssetAsync<engine::Sprite>(sprites, locale);
  auto sprite = co_await handle.Task();
  if (token.IsCancellationRequested()) co_return;
  if (!sprite) throw std::runtime_error("No flag picture for " + locale.code);
  // The flag owns its copy; the handle is kept loaded for the row's lifetime.
  auto copy = SpriteCloner::Clone(sprite);
  if (image) {
    image->SetSprite(copy);
    if (auto* widget = image->GetComponent<engine::ui::Image>()) widget->SetEnabled(true);
  }
}

}  // namespace app
