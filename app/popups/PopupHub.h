#pragma once
#include <any>
#include <memory>
#include <string>

#include "app/popups/AddonVersionsPopupFactory.h"
#include "app/popups/AdsDialogBoxPopupFactory.h"
#include "app/popups/LoadingQuitDialogPopupFactory.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class RootCanvas;

// The screens' one way to open a popup. Popups go under the root canvas itself, above the safe zone.
// The open operations complete when the popup has finished opening, not when it closes; the popup
// is CurrentPopup as soon as the call returns.
class PopupHub : public engine::Component, public engine::Injectable {
 public:
  void Inject(engine::DiContainer& container) override;
  // For code that builds the hub without a container (tests).
  void SetFactories(std::shared_ptr<LoadingQuitDialogPopupFactory> loadingQuit,
                    std::shared_ptr<AdsDialogBoxPopupFactory> adsDialog,
                    std::shared_ptr<AddonVersionsPopupFactory> versions, RootCanvas* rootCanvas);

  // The popup opened last; it stays set after that popup closed (null once its object is freed).
  BasePopup* CurrentPopup() const { return _currentPopup.Get(); }

  engine::Task<void> OpenAddonVersionsPopup(std::string versions);
  engine::Task<void> OpenLoadingQuitDialogPopup();
  engine::Task<void> OpenAdsDialogBoxPopup();

  template <class T>
  engine::Task<void> OpenPopup(IBasePopupFactory<T>* factory, std::any param);

 private:
  engine::GameObject* PopupParent() const;

  engine::Ref<BasePopup> _currentPopup;
  std::shared_ptr<LoadingQuitDialogPopupFactory> _loadingQuitDialogPopupFactory;
  std::shared_ptr<AdsDialogBoxPopupFactory> _adsDialogBoxPopupFactory;
  std::shared_ptr<AddonVersionsPopupFactory> _addonVersionsPopupFactory;
  RootCanvas* _rootCanvas = nullptr;
};

template <class T>
engine::Task<void> PopupHub::OpenPopup(IBasePopupFactory<T>* factory, std::any param) {
  if (!factory) throw std::logic_error("PopupHub has no factory for this popup.");
  T* popup = factory->Create(PopupParent());
  _currentPopup = popup;
  popup->gameObject().SetActive(true);
  popup->gameObject().Transform().SetLocalScale({0.0f, 0.0f});
  co_await popup->Open(std::move(param));
}

}  // namespace app
