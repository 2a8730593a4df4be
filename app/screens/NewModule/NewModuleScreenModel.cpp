/*
 * Sets up the bare screen, shows it and then waits on the completion source.
 */
#include "app/screens/NewModule/NewModuleScreenModel.h"

namespace app {

engine::Task<void> NewModuleScreenModel::Run(ScreenParam) {
  _newModuleScreenPresenter->Initialize(this);
  co_await _newModuleScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

}  // namespace app
