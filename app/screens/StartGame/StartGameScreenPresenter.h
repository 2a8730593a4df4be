/*
 * Links the start screen's model and view: progress p from 0 to 1 is bent by (e^p - 1)/(e - 1)
 * before display, so 0.5 is shown as about 0.38. Initialize must run before a Continue press,
 * because the press handler uses the model pointer set there.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/StartGame/StartGameScreenView.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Ref.h"

namespace app {

class StartGameScreenModel;

class StartGameScreenPresenter : public IPresenter {
 public:
  static constexpr int appFrameRate = 60;

  explicit StartGameScreenPresenter(StartGameScreenView* view) : _startGameScreenView(view) {}

  void Initialize(StartGameScreenModel* model);
  engine::Task<void> UpdateViewWithModelData(float progress);
  static float CalculateExponentialProgress(float progress);
  void ShowContinueButton();
  engine::Task<bool> WaitForContinueButtonPress() { return _continueButtonPressed.GetTask(); }
  void OnContinueButtonPressed();
  engine::Task<void> HideScreenView();
  void RemoveViewEventListeners();

  float exponentialProgress = 0.0f;

 private:
  engine::Ref<StartGameScreenView> _startGameScreenView;
  // Completed by the first Continue press; later presses find it completed and do nothing.
  engine::TaskCompletionSource<bool> _continueButtonPressed;
  StartGameScreenModel* _startGameScreenModel = nullptr;
};

}  // namespace app
