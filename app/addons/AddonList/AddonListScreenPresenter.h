/*
 * Declares the presenter between the add-on list's model and its view. It owns neither the view
 * nor the pool, and it borrows cards from the pool until Dispose.
 */
#pragma once
#include <vector>

#include "app/addons/AddonList/AddonListCardViewPool.h"
#include "app/addons/AddonList/AddonListScreenView.h"
#include "app/core/IScreenModel.h"

namespace app {

// The model's header includes this one, so a forward declaration avoids a circular include.
class AddonListScreenModel;

class AddonListScreenPresenter : public IPresenter {
 public:
  AddonListScreenPresenter(AddonListScreenView* view, AddonListCardViewPool* pool)
      : _addonListScreenView(view), _addonListCardViewPool(pool) {}

  void Initialize(AddonListScreenModel* screenModel);
  engine::Task<void> ShowView();
  engine::Task<void> HideScreenView() { return _addonListScreenView->Hide(); }
  void SpawnAndInitializeCards();
  void OnOpenAddonButtonClicked(AddonDtoPtr addonData);
  void OnBackButtonClicked();
  void Dispose();

  AddonListScreenView* View() const { return _addonListScreenView; }
  const std::vector<AddonListCardView*>& AddonCardViews() const { return _addonCardViews; }

 private:
  AddonListScreenView* _addonListScreenView;
  AddonListCardViewPool* _addonListCardViewPool;
  std::vector<AddonListCardView*> _addonCardViews;
  // Null until Initialize; ShowView and the tap handlers use it unchecked, so Initialize must come
  // first.
  AddonListScreenModel* _addonListScreenModel = nullptr;
};

}  // namespace app
