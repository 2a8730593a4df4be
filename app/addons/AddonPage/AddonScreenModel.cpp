/*
 * Drives one visit of the add-on page: it takes the record from the parameter, shows the page and
 * waits until an exit completes the source.
 */
#include "app/addons/AddonPage/AddonScreenModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace app {

// A draw of 49 gives InterAd and a draw of 50 gives RewardAd.
AddonScreenModel::AddonScreenModel(IScreenController* screenController,
                                   std::shared_ptr<AddonScreenPresenter> presenter, PopupHub* popupHub)
    : _screenController(screenController),
      _addonScreenPresenter(std::move(presenter)),
      _popupHub(popupHub),
      _rewardAdType(engine::Random::Range(0, 100) < 50 ? RewardAdType::InterAd : RewardAdType::RewardAd) {}

engine::Task<void> AddonScreenModel::Run(ScreenParam param) {
  // The pointer form of any_cast yields null on another type instead of throwing; a null record is
  // refused as well.
  if (auto* addon = std::any_cast<AddonDtoPtr>(&param); addon && *addon) {
    _addonData = *addon;
  } else {
    engine::Log::Error("Param is not AddonDto");
  }
  _addonScreenPresenter->Initialize(this);
  co_await _addonScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

void AddonScreenModel::RunAddonListScreen() {
  if (!_completionSource.TrySetResult(true)) return;
  _screenController->RunModel(ScreenModelMap::AddonsList, {});
}

void AddonScreenModel::RunOpenAddonScreen() {
  // Without a record there is nothing to install: the page stays.
  if (!_addonData) return;
  // Tested after the record, since completing the source first would end the visit without a next
  // screen.
  if (!_completionSource.TrySetResult(true)) return;
  // The next screen receives only the key string, not the record.
  _screenController->RunModel(ScreenModelMap::OpenAddonPage, ScreenParam(_addonData->AddonKey()));
}

void AddonScreenModel::OpenVersionsPopup() {
  if (!_addonData || !_popupHub) return;
  _popupHub->OpenAddonVersionsPopup(_addonData->Versions());
}

}  // namespace app
