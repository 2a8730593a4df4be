#pragma once
#include <functional>

#include "app/core/UIView.h"
#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

// The scene's own start view: a climbing number and, once ready, the Continue button.
class StartGameScreenView : public UIView {
 public:
  engine::ui::Button* continueButton = nullptr;
  engine::ui::Text* progressValueText = nullptr;
  // The "loading" line of the template, hidden once Continue appears; may be absent.
  engine::GameObject* loadingText = nullptr;

  void Awake() override;
  void ResetProgressText();
  void SetupEventListeners(std::function<void()> onStartButtonClicked);
  void RemoveEventListeners();
  engine::Task<void> ReportProgress(float expProgress);
  void ShowContinueButton();
  // No show animation: the view is visible from the start.
  engine::Task<void> Show() override;

 private:
  engine::Event<>::Id _continueListener = 0;
};

}  // namespace app
