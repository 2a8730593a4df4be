/*
 * Runs the settings screen: set up, show, then wait until Leave completes the source.
 */
#include "app/screens/Settings/SettingsScreenModel.h"

namespace app {

engine::Task<void> SettingsScreenModel::Run(ScreenParam) {
  _settingsScreenPresenter->Initialize(this);
  co_await _settingsScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

}  // namespace app
