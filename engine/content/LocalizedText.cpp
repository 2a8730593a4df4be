/*
 * Keeps a text component showing its string reference in the selected locale. Enabling subscribes
 * to the locale change event and calls Show, which starts the initialisation if necessary and
 * leaves the text to the event that follows. Disabling or destroying unsubscribes, so the
 * handler's captured pointer is not called afterwards.
 */
#include "engine/content/LocalizedText.h"

#include "engine/content/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

LocalizedText::~LocalizedText() { Unsubscribe(); }

void LocalizedText::SetReference(LocalizedString reference) {
  _reference = std::move(reference);
  if (IsActiveAndEnabled()) Show();
}

void LocalizedText::RefreshString() {
  // Without this, Show would see the same locale and reference and leave the text as it is.
  _shownLocale.clear();
  if (IsActiveAndEnabled()) Show();
}

void LocalizedText::OnEnable() {
  Subscribe();
  Show();
}

void LocalizedText::OnDisable() { Unsubscribe(); }

void LocalizedText::Subscribe() {
  if (_subscription) return;
  // The initial selection at start-up raises the event too, so a text bound early fills in then.
  _subscription = LocalizationSettings::Main().SelectedLocaleChanged.Add([this](const Locale&) { Show(); });
}

void LocalizedText::Unsubscribe() {
  if (!_subscription) return;
  LocalizationSettings::Main().SelectedLocaleChanged.Remove(_subscription);
  _subscription = 0;
}

void LocalizedText::Show() {
  if (_reference.IsEmpty()) return;
  auto& settings = LocalizationSettings::Main();
  if (!settings.IsInitialized()) {
    settings.InitializationOperation();  // the change event brings us back
    return;
  }
  const std::string& locale = settings.SelectedLocale().code;
  if (locale == _shownLocale && _reference == _shownReference) return;
  auto* text = GetComponent<ui::Text>();
  if (!text) return;
  text->SetText(_reference.GetLocalizedString());
  // Recorded only after the text is set, so a call that found no text component is tried again
  // next time.
  _shownLocale = locale;
  _shownReference = _reference;
}

}  // namespace engine
