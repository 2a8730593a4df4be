/*
 * Model of the privacy policy screen, whose one way out is the settings screen. RunSettingsScreen
 * completes the source, which lets Run finish, and then makes the request to the controller.
 */
#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenPresenter.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

class PrivacyPolicyScreenModel : public IScreenModel {
 public:
  PrivacyPolicyScreenModel(IScreenController* screenController, std::shared_ptr<PrivacyPolicyScreenPresenter> presenter)
      : _screenController(screenController), _privacyPolicyScreenPresenter(std::move(presenter)) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _privacyPolicyScreenPresenter->HideScreenView(); }
  void Dispose() override { _privacyPolicyScreenPresenter->Dispose(); }

  void RunSettingsScreen() {
    // Leaves once: a second request would wait behind the next screen and then replace it.
    if (!_completionSource.TrySetResult(true)) return;
    _screenController->RunModel(ScreenModelMap::Settings, {});
  }

 private:
  // Not owned; RunSettingsScreen uses it after the source completes, so it must still be valid
  // then.
  IScreenController* _screenController;
  std::shared_ptr<PrivacyPolicyScreenPresenter> _privacyPolicyScreenPresenter;
  // Its result value is not read; only completion matters.
  engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace app
