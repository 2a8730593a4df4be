/*
 * Runs the main menu: set up with the current sound state, show, then wait until a navigation
 * request completes the source.
 */
#include "app/screens/MainMenu/MainMenuScreenModel.h"

namespace app {

engine::Task<void> MainMenuScreenModel::Run(ScreenParam) {
  _mainMenuScreenPresenter->Initialize(this, _audioSystem->isVolumeOn());
  co_await _mainMenuScreenPresenter->ShowScreenView();
  co_await _completionSource.GetTask();
}

}  // namespace app
