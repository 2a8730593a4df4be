#pragma once
#include "app/popups/AdsDialogBoxPopup.h"
#include "app/popups/BasePopupFactory.h"

namespace app {

class AdsDialogBoxPopupFactory : public BasePopupFactory<AdsDialogBoxPopup> {
 public:
  using BasePopupFactory::BasePopupFactory;
};

}  // namespace app
