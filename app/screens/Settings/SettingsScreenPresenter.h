/*
 * Connects the settings model and view; ShowView does more than forward, as it also sets up the
 * language scroll after showing.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/Settings/SettingsScreenView.h"

namespace app {

// Avoids an include cycle with the model's header.
class SettingsScreenModel;

class SettingsScreenPresenter : public IPresenter {
 public:
  explicit SettingsScreenPresenter(SettingsScreenView* view) : _settingsScreenView(view) {}

  void Initialize(SettingsScreenModel* settingsScreenModel);
  engine::Task<void> ShowView();
  engine::Task<void> HideScreenView() { return _settingsScreenView->Hide(); }
  void Dispose() { _settingsScreenView->Dispose(); }

  // Despite its name, opens the privacy policy.
  void OnSettingsButtonClicked();
  void OnBackButtonClicked();

  SettingsScreenView* View() const { return _settingsScreenView; }

 private:
  SettingsScreenView* _settingsScreenView;
  SettingsScreenModel* _settingsScreenModel = nullptr;
};

}  // namespace app
