/*
 * Keeps the main menu's model and view apart: the model drives showing and hiding through it, and
 * the view's events come back through the On methods.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/MainMenu/MainMenuScreenView.h"

namespace app {

// A full include would be circular, as the model's header includes this one.
class MainMenuScreenModel;

class MainMenuScreenPresenter : public IPresenter {
 public:
  explicit MainMenuScreenPresenter(MainMenuScreenView* view) : _mainMenuScreenView(view) {}

  void Initialize(MainMenuScreenModel* mainMenuScreenScreenModel, bool isSoundEnabled);
  engine::Task<void> ShowScreenView() { return _mainMenuScreenView->Show(); }
  engine::Task<void> HideScreenView() { return _mainMenuScreenView->Hide(); }
  void Dispose() { _mainMenuScreenView->Dispose(); }

  void OnAddonListButtonClicked();
  void OnInstructionButtonClicked();
  void OnSettingsButtonClicked();
  void OnSoundToggleClicked(bool isToggled);

  MainMenuScreenView* View() const { return _mainMenuScreenView; }

 private:
  // Not owned, though Dispose here disposes it.
  MainMenuScreenView* _mainMenuScreenView;
  MainMenuScreenModel* _mainMenuScreenModel = nullptr;
};

}  // namespace app
