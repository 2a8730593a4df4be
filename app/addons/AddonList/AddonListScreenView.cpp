/*
 * Attaches the back button's listener and removes it before the base view is disposed; the button
 * must be assigned beforehand.
 */
#include "app/addons/AddonList/AddonListScreenView.h"

namespace app {

void AddonListScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked) {
  backButton->onClick.Add(std::move(onBackButtonClicked));
}

void AddonListScreenView::RemoveEventListeners() { backButton->onClick.Clear(); }

void AddonListScreenView::Dispose() {
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
