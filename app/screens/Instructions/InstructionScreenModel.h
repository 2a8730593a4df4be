/*
 * Ties the instruction screen's run to one completion source: Run waits on it, and
 * RunMainMenuScreen completes it and asks the controller for the main menu. Showing, hiding and
 * disposing go through the presenter.
 */
#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/Instructions/InstructionScreenPresenter.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

class InstructionScreenModel : public IScreenModel {
 public:
  InstructionScreenModel(IScreenController* screenController, std::shared_ptr<InstructionScreenPresenter> presenter)
      : _screenController(screenController), _instructionScreenPresenter(std::move(presenter)) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _instructionScreenPresenter->HideScreenView(); }
  void Dispose() override { _instructionScreenPresenter->Dispose(); }

  void RunMainMenuScreen() {
    // Leaves once: a second request would wait behind the next screen and then replace it.
    if (!_completionSource.TrySetResult(true)) return;
    _screenController->RunModel(ScreenModelMap::MainMenu, {});
  }

 private:
  // Not owned; it must outlive this model.
  IScreenController* _screenController;
  std::shared_ptr<InstructionScreenPresenter> _instructionScreenPresenter;
  // Nothing resets it, so one instance serves a single visit.
  engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace app
