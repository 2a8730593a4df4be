/*
 * Runs the main menu and turns its requests into screen changes or a sound change. Each navigation
 * method goes through Leave, which completes the source that Run awaits and then asks the
 * controller for the target. Sound changes bypass Leave, so the screen stays open.
 */
#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/MainMenu/MainMenuScreenPresenter.h"
#include "app/systems/AudioSystem.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

class MainMenuScreenModel : public IScreenModel {
 public:
  MainMenuScreenModel(IScreenController* screenController, std::shared_ptr<MainMenuScreenPresenter> presenter,
                      AudioSystem* audioSystem)
      : _screenController(screenController), _mainMenuScreenPresenter(std::move(presenter)), _audioSystem(audioSystem) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _mainMenuScreenPresenter->HideScreenView(); }
  void Dispose() override { _mainMenuScreenPresenter->Dispose(); }

  void RunAddonListScreen() { Leave(ScreenModelMap::AddonsList); }
  void RunInstructionScreen() { Leave(ScreenModelMap::Instructions); }
  void RunSettingsScreen() { Leave(ScreenModelMap::Settings); }
  // True turns sounds on; the presenter has already inverted the toggle.
  void SetSoundVolume(bool isVolumeOn) { _audioSystem->SetSoundsVolume(isVolumeOn); }

 private:
  // The first target wins: after RunSettingsScreen, a later RunAddonListScreen does nothing.
  void Leave(ScreenModelMap target) {
    // Leaves once: a second request would wait behind the next screen and then replace it.
    if (!_completionSource.TrySetResult(true)) return;
    _screenController->RunModel(target, {});
  }

  IScreenController* _screenController;
  std::shared_ptr<MainMenuScreenPresenter> _mainMenuScreenPresenter;
  // Not owned, like the controller; both must outlive this model.
  AudioSystem* _audioSystem;
  engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace app
