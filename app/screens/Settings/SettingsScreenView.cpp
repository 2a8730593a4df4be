/*
 * Attaches and clears the settings buttons' handlers and starts the language scroll when there is
 * one.
 */
#include "app/screens/Settings/SettingsScreenView.h"

namespace app {

void SettingsScreenView::SetupEventListeners(std::function<void()> onPrivacyPolicyButtonClicked,
                                             std::function<void()> onBackButtonClicked) {
  privacyPolicyButton->onClick.Add(std::move(onPrivacyPolicyButtonClicked));
  backButton->onClick.Add(std::move(onBackButtonClicked));
}

void SettingsScreenView::InitializeLanguageScroll() {
  // The scroll is optional; without it this does nothing.
  if (languageScroll) languageScroll->Initialize();
}

void SettingsScreenView::RemoveEventListeners() {
  backButton->onClick.Clear();
  privacyPolicyButton->onClick.Clear();
}

void SettingsScreenView::Dispose() {
  // Handlers go before the base disposal, so clicks no longer reach the presenter.
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
