#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/core/UIView.h"
#include "app/screens/Instructions/InstructionComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace app {

class InstructionScreenView : public UIView {
 public:
  engine::ui::Button* backButton = nullptr;
  engine::ui::ScrollRect* TextScrollRect = nullptr;
  // Builds a picture element under the parent, showing the packaged picture of the key.
  std::function<engine::GameObject*(engine::GameObject* parent, const std::string& imageKey)> ImageTemplate;
  // Builds a text element under the parent, bound to the string-table entry.
  std::function<engine::GameObject*(engine::GameObject* parent, const engine::LocalizedString& text)> TextTemplate;
  std::vector<InstructionComponent> McpeContentElements;

  void SetupEventListeners(std::function<void()> onBackButtonClicked);
  void SetInstructionContent(const std::vector<InstructionComponent>& instructionContent);
  void RemoveEventListeners();
  void Dispose() override;
};

}  // namespace app
