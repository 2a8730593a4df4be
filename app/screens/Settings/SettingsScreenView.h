/*
 * Settings view with two buttons and an optional language scroll.
 */
#pragma once
#include <functional>

#include "app/core/UIView.h"
#include "app/systems/LanguageScroll.h"
#include "engine/ui/Button.h"

namespace app {

class SettingsScreenView : public UIView {
 public:
  // Both buttons must be set before SetupEventListeners.
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* privacyPolicyButton = nullptr;
  // May stay null.
  LanguageScroll* languageScroll = nullptr;

  void SetupEventListeners(std::function<void()> onPrivacyPolicyButtonClicked, std::function<void()> onBackButtonClicked);
  void InitializeLanguageScroll();
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
