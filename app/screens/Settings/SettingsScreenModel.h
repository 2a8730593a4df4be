/*
 * Model of the settings screen, with two exits, the privacy policy and the main menu. Both go
 * through Leave, which ends the wait in Run and asks the controller for the target.
 */
#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/Settings/SettingsScreenPresenter.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

class SettingsScreenModel : public IScreenModel {
 public:
  SettingsScreenModel(IScreenController* screenController, std::shared_ptr<SettingsScreenPresenter> presenter)
      : _screenController(screenController), _settingsScreenPresenter(std::move(presenter)) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _settingsScreenPresenter->HideScreenView(); }
  void Dispose() override { _settingsScreenPresenter->Dispose(); }

  void RunPrivacyPolicy() { Leave(ScreenModelMap::PrivacyPolicy); }
  void RunMainMenu() { Leave(ScreenModelMap::MainMenu); }

 private:
  // If the privacy policy is chosen while the back button's ad is pending, the later RunMainMenu
  // call does nothing.
  void Leave(ScreenModelMap target) {
    // Leaves once: a second request would wait behind the next screen and then replace it.
    if (!_completionSource.TrySetResult(true)) return;
    _screenController->RunModel(target, {});
  }

  IScreenController* _screenController;
  std::shared_ptr<SettingsScreenPresenter> _settingsScreenPresenter;
  // Stays completed after the first exit, so a new visit needs a new model.
  engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace app
