#pragma once
#include <memory>

#include "app/addons/AddonDto.h"
#include "app/addons/AddonPage/AddonScreenPresenter.h"
#include "app/addons/AddonPage/RewardAdType.h"
#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/popups/PopupHub.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

// One visit of an add-on's page. The install's price is drawn once, when the visit begins.
class AddonScreenModel : public IScreenModel {
 public:
  AddonScreenModel(IScreenController* screenController, std::shared_ptr<AddonScreenPresenter> presenter,
                   PopupHub* popupHub);

  // Takes an AddonDtoPtr; anything else logs "Param is not AddonDto" and the page goes on without
  // a record (versions and Install then do nothing).
  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _addonScreenPresenter->HideScreenView(); }
  void Dispose() override { _addonScreenPresenter->Dispose(); }

  void RunAddonListScreen();
  void RunOpenAddonScreen();
  void OpenVersionsPopup();

  app::RewardAdType RewardAdType() const { return _rewardAdType; }
  const AddonDtoPtr& AddonData() const { return _addonData; }
  AddonScreenPresenter* Presenter() const { return _addonScreenPresenter.get(); }

 private:
  IScreenController* _screenController;
  std::shared_ptr<AddonScreenPresenter> _addonScreenPresenter;
  PopupHub* _popupHub;
  engine::TaskCompletionSource<bool> _completionSource;
  app::RewardAdType _rewardAdType;
  AddonDtoPtr _addonData;
};

}  // namespace app
