#pragma once
#include <functional>

#include "app/core/UIView.h"
#include "engine/ui/Button.h"

namespace app {

class PrivacyPolicyScreenView : public UIView {
 public:
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* acceptButton = nullptr;

  // Back and accept do the same: both return to the settings.
  void SetupEventListeners(const std::function<void()>& onBackButtonClicked);
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
