#pragma once
#include <functional>

#include "app/addons/NativeMessageBoxLocalizedMessages.h"
#include "app/core/UIView.h"
#include "app/widgets/ProgressRing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

class OpenAddonScreenView : public UIView {
 public:
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* openAddonButton = nullptr;  // inactive until the copy succeeded
  engine::ui::Button* rateUsButton = nullptr;     // likewise
  engine::ui::Button* shareButton = nullptr;
  engine::ui::Text* progressValueText = nullptr;
  // What the screen says about the copy; optional, a bare template works without them.
  ProgressRing* progressRing = nullptr;
  engine::ui::Text* titleText = nullptr;
  engine::ui::Text* statusText = nullptr;
  NativeMessageBoxLocalizedMessages messageBoxLocalizedMessages;

  const NativeMessageBoxLocalizedMessages& MessageBoxLocalizedMessages() const { return messageBoxLocalizedMessages; }

  void SetupEventListeners(std::function<void()> onBackButtonClicked, std::function<void()> onOpenAddonButtonClicked,
                           std::function<void()> onRateUsButtonClicked, std::function<void()> onShareButtonClicked);
  void ResetProgressText();
  // Counts from 0 to expProgress x 100 over one second; completes when this count ends. Counts
  // started earlier go on, each writing the same text, the newest last in a frame.
  engine::Task<void> ReportProgress(float expProgress);
  void ActivateButtonIfSucces();
  // The copy failed: the title and the status line say so and the ring empties.
  void ShowCopyFailed();
  // The file went to the game: a short confirmation in the status line.
  void ShowHandedToGame();
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
