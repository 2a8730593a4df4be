/*
 * Connects the instruction view's back button to the model, with an ad request in between.
 */
#include "app/screens/Instructions/InstructionScreenPresenter.h"

#include "app/ads/AdRequests.h"
#include "app/screens/Instructions/InstructionScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void InstructionScreenPresenter::Initialize(InstructionScreenModel* instructionScreenModel) {
  _instructionScreenModel = instructionScreenModel;
  // Starts inactive; the model shows it after this returns.
  _instructionScreenScreenView->gameObject().SetActive(false);
  _instructionScreenScreenView->SetupEventListeners([this] { OnBackButtonClicked(); });
}

void InstructionScreenPresenter::OnBackButtonClicked() {
  // The callback captures the model pointer, not this, so it needs the model alive when it runs,
  // not the presenter.
  auto* model = _instructionScreenModel;
  // The screen leaves only from the callback, whatever the ad's result.
  AdRequests::ShowInterAd([model] { model->RunMainMenuScreen(); });
}

}  // namespace app
