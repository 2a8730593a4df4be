#pragma once
#include "app/addons/AddonPage/AddonScreenView.h"
#include "app/core/IScreenModel.h"
#include "app/popups/PopupHub.h"

namespace app {

class AddonScreenModel;

class AddonScreenPresenter : public IPresenter {
 public:
  AddonScreenPresenter(AddonScreenView* view, PopupHub* popupHub) : _addonScreenView(view), _popupHub(popupHub) {}

  void Initialize(AddonScreenModel* screenModel);
  engine::Task<void> ShowView();
  engine::Task<void> HideScreenView() { return _addonScreenView->Hide(); }
  void OnBackButtonClicked();
  void OnVersionsButtonClicked();
  // Throws std::invalid_argument "Unknown RewardAdType" for a value outside the enumeration.
  void OnInstallButtonClicked();
  void Dispose() { _addonScreenView->Dispose(); }

  AddonScreenView* View() const { return _addonScreenView; }

 private:
  void ShowInterAdWithRewardAction();
  engine::Task<void> ShowRewardAdWithRewardAction();

  AddonScreenView* _addonScreenView;
  PopupHub* _popupHub;
  AddonScreenModel* _addonScreenModel = nullptr;
  // Install waits on a dialog: a second tap meanwhile opens no second dialog.
  bool _installInProgress = false;
};

}  // namespace app
