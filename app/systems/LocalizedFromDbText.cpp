/*
 * Subscribes to language changes while enabled and remembers the language at disabling, so
 * enabling again under the same one skips the update.
 */
#include "app/systems/LocalizedFromDbText.h"

#include "engine/content/LocalizationSettings.h"

namespace app {

void LocalizedFromDbText::OnEnable() {
  auto& settings = engine::LocalizationSettings::Main();
  _subscription = settings.SelectedLocaleChanged.Add([this](const engine::Locale& locale) { UpdateLocale(locale); });
  const engine::Locale selected = settings.SelectedLocale();
  // With no remembered language this is the first enabling, which has to update.
  if (!_onDisableLocale || !(*_onDisableLocale == selected)) UpdateLocale(selected);
}

void LocalizedFromDbText::OnDisable() {
  auto& settings = engine::LocalizationSettings::Main();
  if (_subscription) settings.SelectedLocaleChanged.Remove(*_subscription);
  _subscription.reset();
  _onDisableLocale = settings.SelectedLocale();
}

}  // namespace app
