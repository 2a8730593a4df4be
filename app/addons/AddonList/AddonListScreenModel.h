/*
 * Runs one visit of the add-on list and decides where it leads. Run fetches the records, shows the
 * view through the presenter and then waits on the completion source. Taps come back from the
 * presenter as RunMainMenu or RunAddonScreen; the first to complete the source picks the next
 * screen.
 */
#pragma once
#include <memory>
#include <vector>

#include "app/addons/AddonList/AddonListScreenPresenter.h"
#include "app/addons/AddonProvider.h"
#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "engine/async/TaskCompletionSource.h"

namespace app {

class AddonListScreenModel : public IScreenModel {
 public:
  AddonListScreenModel(IScreenController* screenController, std::shared_ptr<AddonListScreenPresenter> presenter,
                       AddonProvider* addonProvider)
      : _screenController(screenController),
        _addonListScreenPresenter(std::move(presenter)),
        _addonProvider(addonProvider) {}

  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override { return _addonListScreenPresenter->HideScreenView(); }
  void Dispose() override { _addonListScreenPresenter->Dispose(); }

  void RunMainMenu();
  void RunAddonScreen(AddonDtoPtr addon);

  const std::vector<AddonDtoPtr>& AddonsData() const { return _addonsData; }
  AddonListScreenPresenter* Presenter() const { return _addonListScreenPresenter.get(); }

 private:
  IScreenController* _screenController;
  std::shared_ptr<AddonListScreenPresenter> _addonListScreenPresenter;
  AddonProvider* _addonProvider;
  // It can be completed once, so a model object serves a single visit.
  engine::TaskCompletionSource<bool> _completionSource;
  // Filled before the presenter shows the view, because the presenter spawns one card per entry.
  std::vector<AddonDtoPtr> _addonsData;
};

}  // namespace app
