/*
 * Passes the model's show, hide and dispose calls to the view and turns the view's back click into
 * a request on the model.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/Instructions/InstructionScreenView.h"

namespace app {

// Declared here because the model's header includes this one.
class InstructionScreenModel;

class InstructionScreenPresenter : public IPresenter {
 public:
  explicit InstructionScreenPresenter(InstructionScreenView* view) : _instructionScreenScreenView(view) {}

  void Initialize(InstructionScreenModel* instructionScreenModel);
  engine::Task<void> ShowView() { return _instructionScreenScreenView->Show(); }
  engine::Task<void> HideScreenView() { return _instructionScreenScreenView->Hide(); }
  void Dispose() { _instructionScreenScreenView->Dispose(); }

  void OnBackButtonClicked();

  InstructionScreenView* View() const { return _instructionScreenScreenView; }

 private:
  InstructionScreenView* _instructionScreenScreenView;
  // Null until Initialize; a back click needs it set.
  InstructionScreenModel* _instructionScreenModel = nullptr;
};

}  // namespace app
