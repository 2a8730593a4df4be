/*
 * Connects the list's view and pooled cards to the model. Showing the view first spawns a card for
 * each record, and taps on the cards or the back button are passed on to the model. Dispose hands
 * the cards back to the pool.
 */
#include "app/addons/AddonList/AddonListScreenPresenter.h"

#include "app/ads/AdRequests.h"
#include "app/addons/AddonList/AddonListScreenModel.h"
#include "engine/scene/GameObject.h"

namespace app {

void AddonListScreenPresenter::Initialize(AddonListScreenModel* screenModel) {
  _addonListScreenModel = screenModel;
  _addonListScreenView->gameObject().SetActive(false);
  _addonListScreenView->SetupEventListeners([this] { OnBackButtonClicked(); });
}

engine::Task<void> AddonListScreenPresenter::ShowView() {
  SpawnAndInitializeCards();
  co_await _addonListScreenView->Show();
}

void AddonListScreenPresenter::SpawnAndInitializeCards() {
  for (const auto& addon : _addonListScreenModel->AddonsData()) {
    AddonListCardView* card = _addonListCardViewPool->Spawn(addon);
    card->gameObject().Transform().SetParent(&_addonListScreenView->ViewItemsParent()->gameObject(), true);
    // A reused card may sit anywhere among its siblings; moving each to the end in turn makes the
    // screen follow the order of the records.
    card->gameObject().Transform().SetAsLastSibling();
    card->SetupEventListeners([this](AddonDtoPtr addonData) { OnOpenAddonButtonClicked(std::move(addonData)); });
    _addonCardViews.push_back(card);
  }
}

void AddonListScreenPresenter::OnOpenAddonButtonClicked(AddonDtoPtr addonData) {
  _addonListScreenModel->RunAddonScreen(std::move(addonData));
}

void AddonListScreenPresenter::OnBackButtonClicked() {
  auto* model = _addonListScreenModel;
  AdRequests::ShowInterAd([model] { model->RunMainMenu(); });
}

void AddonListScreenPresenter::Dispose() {
  for (auto* card : _addonCardViews) {
    // The card is cleaned up before Despawn, after which the pool may hand it out again.
    card->Dispose();
    _addonListCardViewPool->Despawn(card);
  }
  // Emptying the list keeps a repeated Dispose from despawning the same cards twice.
  _addonCardViews.clear();
  _addonListScreenView->Dispose();
}

}  // namespace app
