#include "app/popups/PopupHub.h"

#include "app/core/RootCanvas.h"
#include "engine/di/DiContainer.h"

namespace app {

void PopupHub::Inject(engine::DiContainer& container) {
  SetFactories(container.TryResolve<LoadingQuitDialogPopupFactory>(), container.TryResolve<AdsDialogBoxPopupFactory>(),
               container.TryResolve<AddonVersionsPopupFactory>(), container.TryResolve<RootCanvas>().get());
}

void PopupHub::SetFactories(std::shared_ptr<LoadingQuitDialogPopupFactory> loadingQuit,
                            std::shared_ptr<AdsDialogBoxPopupFactory> adsDialog,
                            std::shared_ptr<AddonVersionsPopupFactory> versions, RootCanvas* rootCanvas) {
  _loadingQuitDialogPopupFactory = std::move(loadingQuit);
  _adsDialogBoxPopupFactory = std::move(adsDialog);
  _addonVersionsPopupFactory = std::move(versions);
  _rootCanvas = rootCanvas;
}

engine::GameObject* PopupHub::PopupParent() const {
  return _rootCanvas ? &_rootCanvas->gameObject() : gameObject().Parent();
}

engine::Task<void> PopupHub::OpenAddonVersionsPopup(std::string versions) {
  co_await OpenPopup<AddonVersionsPopup>(_addonVersionsPopupFactory.get(), std::any(std::move(versions)));
}

engine::Task<void> PopupHub::OpenLoadingQuitDialogPopup() {
  co_await OpenPopup<LoadingQuitDialogPopup>(_loadingQuitDialogPopupFactory.get(), std::any());
}

engine::Task<void> PopupHub::OpenAdsDialogBoxPopup() {
  co_await OpenPopup<AdsDialogBoxPopup>(_adsDialogBoxPopupFactory.get(), std::any());
}

}  // namespace app
