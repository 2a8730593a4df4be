/*
 * Runs the instruction screen: wire the presenter, show the view, then stay suspended until
 * _completionSource is completed.
 */
#include "app/screens/Instructions/InstructionScreenModel.h"

namespace app {

engine::Task<void> InstructionScreenModel::Run(ScreenParam) {
  _instructionScreenPresenter->Initialize(this);
  co_await _instructionScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

}  // namespace app
