#include "app/addons/AddonList/AddonListScreenModel.h"

namespace app {

engine::Task<void> AddonListScreenModel::Run(ScreenParam) {
  _addonsData = _addonProvider->GetAllAddonsData();
  _addonListScreenPresenter->Initialize(this);
  co_await _addonListScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

void AddonListScreenModel::RunMainMenu() {
  // A second exit (a tap that slipped in before the view stopped taking them) goes nowhere.
  if (!_completionSource.TrySetResult(true)) return;
  _screenController->RunModel(ScreenModelMap::MainMenu, {});
}

void AddonListScreenModel::RunAddonScreen(AddonDtoPtr addon) {
  if (!_completionSource.TrySetResult(true)) return;
  _screenController->RunModel(ScreenModelMap::AddonPage, ScreenParam(std::move(addon)));
}

}  // namespace app
