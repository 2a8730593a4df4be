/*
 * Model of the bare screen: Run sets up and shows it through the presenter, Stop hides it and
 * Dispose disposes the view. Unlike the main menu's model, it has no method that leaves for
 * another screen.
 */
#pragma once
#include <memory>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/NewModule/NewModuleScreenPresenter.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

// Bound but unreachable: no screen value maps to it and nothing completes its run.
class NewModuleScreenModel : public IScreenModel {
 public:
  NewModuleScreenModel(IScreenController* screenController, std::shared_ptr<NewModuleScreenPresenter> presenter)
      : _screenController(screenController), _newModuleScreenPresenter(std::move(presenter)) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _newModuleScreenPresenter->HideScreenView(); }
  void Dispose() override { _newModuleScreenPresenter->Dispose(); }

 private:
  IScreenController* _screenController;
  // Shared ownership keeps the presenter alive as long as this model.
  std::shared_ptr<NewModuleScreenPresenter> _newModuleScreenPresenter;
  engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace app
