/*
 * Sets the main menu's toggle, attaches handlers to its widgets and detaches them on disposal. The
 * toggle carries the inverse of the sound state.
 */
#include "app/screens/MainMenu/MainMenuScreenView.h"

namespace app {

// Sound enabled gives toggle off, and sound disabled gives toggle on; no listener is notified.
void MainMenuScreenView::InitializeToggle(bool isSoundEnabled) { soundToggle->SetIsOnWithoutNotify(!isSoundEnabled); }

void MainMenuScreenView::SetupEventListeners(std::function<void()> onAddonListButtonClicked,
                                             std::function<void()> onInstructionButtonClicked,
                                             std::function<void()> onSettingsButtonClicked,
                                             std::function<void(bool)> onSoundToggleClicked) {
  addonListButton->onClick.Add(std::move(onAddonListButtonClicked));
  instructionButton->onClick.Add(std::move(onInstructionButtonClicked));
  settingsButton->onClick.Add(std::move(onSettingsButtonClicked));
  soundToggle->onValueChanged.Add(std::move(onSoundToggleClicked));
}

// Clears whole events, so listeners added elsewhere go too.
void MainMenuScreenView::RemoveEventListeners() {
  addonListButton->onClick.Clear();
  instructionButton->onClick.Clear();
  settingsButton->onClick.Clear();
  soundToggle->onValueChanged.Clear();
}

void MainMenuScreenView::Dispose() {
  // Listeners go first, so no click reaches the presenter once the base disposal begins.
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
