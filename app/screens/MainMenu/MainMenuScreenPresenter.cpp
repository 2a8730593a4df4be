/*
 * Sits between the main menu's widgets and its model: button clicks become navigation calls, and
 * the toggle becomes a sound setting. Initialize must come before any click, since the handlers
 * use the stored model.
 */
#include "app/screens/MainMenu/MainMenuScreenPresenter.h"

#include "app/screens/MainMenu/MainMenuScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void MainMenuScreenPresenter::Initialize(MainMenuScreenModel* model, bool isSoundEnabled) {
  _mainMenuScreenModel = model;
  // Hidden during setup; the model shows it afterwards.
  _mainMenuScreenView->gameObject().SetActive(false);
  // The toggle is set before its listener exists, so setting it never changes the sound.
  _mainMenuScreenView->InitializeToggle(isSoundEnabled);
  // The lambdas capture this, so the presenter must live until the view's listeners are cleared.
  _mainMenuScreenView->SetupEventListeners([this] { OnAddonListButtonClicked(); },
                                           [this] { OnInstructionButtonClicked(); },
                                           [this] { OnSettingsButtonClicked(); },
                                           [this](bool isToggled) { OnSoundToggleClicked(isToggled); });
}

void MainMenuScreenPresenter::OnAddonListButtonClicked() { _mainMenuScreenModel->RunAddonListScreen(); }
void MainMenuScreenPresenter::OnInstructionButtonClicked() { _mainMenuScreenModel->RunInstructionScreen(); }
void MainMenuScreenPresenter::OnSettingsButtonClicked() { _mainMenuScreenModel->RunSettingsScreen(); }
// Toggle on means muted: isToggled true passes false, so sounds go off.
void MainMenuScreenPresenter::OnSoundToggleClicked(bool isToggled) { _mainMenuScreenModel->SetSoundVolume(!isToggled); }

}  // namespace app
