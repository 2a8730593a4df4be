/*
 * Hooks up the back button and fills the scroll area with the instruction elements, built through
 * the two template callbacks.
 */
#include "app/screens/Instructions/InstructionScreenView.h"

#include "engine/scene/GameObject.h"

namespace app {

// Call once per view: a repeat adds a second listener and a second copy of the content.
void InstructionScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked) {
  backButton->onClick.Add(std::move(onBackButtonClicked));
  SetInstructionContent(McpeContentElements);
}

void InstructionScreenView::SetInstructionContent(const std::vector<InstructionComponent>& instructionContent) {
  // Without a scroll area or its content object nothing is built.
  if (!TextScrollRect || !TextScrollRect->Content()) return;
  auto* content = &TextScrollRect->Content()->gameObject();
  for (const auto& element : instructionContent) {
    // An element with both a text and a picture shows the text only.
    if (element.IsText()) {
      // Moving each new object to the end keeps the list order, whatever place the template gave
      // it.
      if (TextTemplate) TextTemplate(content, element.Text)->Transform().SetAsLastSibling();
    } else if (element.IsImage()) {
      if (ImageTemplate) ImageTemplate(content, element.Image)->Transform().SetAsLastSibling();
    }
  }
}

void InstructionScreenView::RemoveEventListeners() { backButton->onClick.Clear(); }

void InstructionScreenView::Dispose() {
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
