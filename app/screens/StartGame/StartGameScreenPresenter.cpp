#include "app/screens/StartGame/StartGameScreenPresenter.h"

#include <cmath>

#include "app/ads/AdRequests.h"
#include "app/screens/StartGame/StartGameScreenModel.h"
#include "engine/core/Time.h"

namespace app {

void StartGameScreenPresenter::Initialize(StartGameScreenModel* model) {
  _startGameScreenModel = model;
  engine::Time::SetTargetFrameRate(appFrameRate);
  _startGameScreenView->SetupEventListeners([this] { OnContinueButtonPressed(); });
}

float StartGameScreenPresenter::CalculateExponentialProgress(float progress) {
  return static_cast<float>((std::exp(static_cast<double>(progress)) - 1.0) / 1.718281828459045);
}

engine::Task<void> StartGameScreenPresenter::UpdateViewWithModelData(float progress) {
  exponentialProgress = CalculateExponentialProgress(progress);
  return _startGameScreenView->ReportProgress(exponentialProgress);
}

void StartGameScreenPresenter::ShowContinueButton() { _startGameScreenView->ShowContinueButton(); }

void StartGameScreenPresenter::OnContinueButtonPressed() {
  // The start screen asks for the next one before it completes, so the guard comes first: one
  // request only, as on every screen.
  if (_continueButtonPressed.IsCompleted()) return;
  AdRequests::ShowAppOpenAd();
  _startGameScreenModel->RunMainMenuModel();
  _continueButtonPressed.TrySetResult(true);
}

engine::Task<void> StartGameScreenPresenter::HideScreenView() {
  auto view = _startGameScreenView;
  co_await view->Hide();
  if (view) {
    view->RemoveEventListeners();
    view->Dispose();
  }
}

void StartGameScreenPresenter::RemoveViewEventListeners() {
  // After HideScreenView the view is gone; the Ref is then empty and nothing is touched.
  if (auto* view = _startGameScreenView.Get(); view && !view->IsDestroyed()) view->RemoveEventListeners();
}

}  // namespace app
