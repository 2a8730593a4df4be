#pragma once
#include "app/popups/BasePopupFactory.h"
#include "app/popups/LoadingQuitDialogPopup.h"

namespace app {

class LoadingQuitDialogPopupFactory : public BasePopupFactory<LoadingQuitDialogPopup> {
 public:
  using BasePopupFactory::BasePopupFactory;
};

}  // namespace app
