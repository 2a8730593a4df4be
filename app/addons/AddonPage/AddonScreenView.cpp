/*
 * Shows one add-on's texts and pictures and wires the page's three buttons. Initialize stores the
 * record and fills the widgets at once; Show then runs the base view's showing and puts the
 * description back at its start.
 */
#include "app/addons/AddonPage/AddonScreenView.h"

#include "engine/content/LocalizedString.h"

namespace app {

void AddonScreenView::Initialize(AddonDtoPtr cardAddon) {
  _cardAddonDto = std::move(cardAddon);
  SetAddonData();
}

engine::Task<void> AddonScreenView::Show() {
  co_await UIView::Show();
  // Measured while the view grew from nothing, the description may have been pushed off its start.
  if (descriptionScroll) {
    // Leftover scrolling would otherwise carry the text away from the position set next, where 1.0
    // is the top.
    descriptionScroll->StopMovement();
    descriptionScroll->SetVerticalNormalizedPosition(1.0f);
  }
}

void AddonScreenView::SetAddonData() {
  if (!_cardAddonDto) return;
  if (imagesScrollRect) imagesScrollRect->LoadImages(_cardAddonDto->DescriptionSprites());
  // Name and description come from the same table. The catalogue's records share the keys
  // AddonName and AddonDescription, so it is the table that tells them apart.
  engine::LocalizedString name(_cardAddonDto->AddonTableReference(), _cardAddonDto->NameLocalizationKey());
  engine::LocalizedString description(_cardAddonDto->AddonTableReference(),
                                      _cardAddonDto->DescriptionLocalizationKey());
  if (addonNameText) addonNameText->SetText(name.GetLocalizedString());
  if (descriptionText) descriptionText->SetText(description.GetLocalizedString());
}

void AddonScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked,
                                          std::function<void()> onInstallButtonClicked,
                                          std::function<void()> onVersionsButtonClicked) {
  // Unlike the text and picture widgets, the three buttons are not checked for null, so the
  // template must supply them.
  backButton->onClick.Add(std::move(onBackButtonClicked));
  installButton->onClick.Add(std::move(onInstallButtonClicked));
  versionsButton->onClick.Add(std::move(onVersionsButtonClicked));
}

void AddonScreenView::RemoveEventListeners() {
  backButton->onClick.Clear();
  versionsButton->onClick.Clear();
  installButton->onClick.Clear();
}

void AddonScreenView::Dispose() {
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
