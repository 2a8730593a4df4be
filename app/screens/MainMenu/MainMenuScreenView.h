/*
 * Main menu view: three buttons and a sound toggle, with methods to attach and detach their
 * handlers.
 */
#pragma once
#include <functional>

#include "app/core/UIView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace app {

class MainMenuScreenView : public UIView {
 public:
  // The widget pointers must be set before SetupEventListeners and Dispose, which dereference them
  // directly.
  engine::ui::Button* addonListButton = nullptr;
  engine::ui::Button* instructionButton = nullptr;
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Toggle* soundToggle = nullptr;  // on means sound off

  void InitializeToggle(bool isSoundEnabled);
  void SetupEventListeners(std::function<void()> onAddonListButtonClicked, std::function<void()> onInstructionButtonClicked,
                           std::function<void()> onSettingsButtonClicked, std::function<void(bool)> onSoundToggleClicked);
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
