/*
 * Forwards show, hide and dispose to the bare view; no widget events come back to the model.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/NewModule/NewModuleScreenView.h"

namespace app {

// Forward declared to avoid a circular include with the model's header.
class NewModuleScreenModel;

class NewModuleScreenPresenter : public IPresenter {
 public:
  explicit NewModuleScreenPresenter(NewModuleScreenView* view) : _newModuleScreenView(view) {}

  void Initialize(NewModuleScreenModel* newModuleScreenModel);
  engine::Task<void> ShowView() { return _newModuleScreenView->Show(); }
  engine::Task<void> HideScreenView() { return _newModuleScreenView->Hide(); }
  void Dispose() { _newModuleScreenView->Dispose(); }

  NewModuleScreenView* View() const { return _newModuleScreenView; }

 private:
  // Not owned; it must stay valid while the presenter is used.
  NewModuleScreenView* _newModuleScreenView;
  NewModuleScreenModel* _newModuleScreenModel = nullptr;
};

}  // namespace app
