/*
 * Declares the list screen's view, with its back button and the container that receives the cards;
 * both pointers are used unchecked, so both must be set.
 */
#pragma once
#include <functional>

#include "app/core/UIView.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"

namespace app {

class AddonListScreenView : public UIView {
 public:
  engine::ui::Button* backButton = nullptr;
  engine::RectTransform* viewItemsParent = nullptr;

  engine::RectTransform* ViewItemsParent() const { return viewItemsParent; }
  void SetupEventListeners(std::function<void()> onBackButtonClicked);
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
