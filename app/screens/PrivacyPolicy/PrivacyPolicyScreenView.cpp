/*
 * Attaches one handler to both buttons and clears both on disposal.
 */
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenView.h"

namespace app {

void PrivacyPolicyScreenView::SetupEventListeners(const std::function<void()>& onBackButtonClicked) {
  // Not moved, because the next line needs the same handler.
  backButton->onClick.Add(onBackButtonClicked);
  acceptButton->onClick.Add(onBackButtonClicked);
}

void PrivacyPolicyScreenView::RemoveEventListeners() {
  backButton->onClick.Clear();
  acceptButton->onClick.Clear();
}

void PrivacyPolicyScreenView::Dispose() {
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
