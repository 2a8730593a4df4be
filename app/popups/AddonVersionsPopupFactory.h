#pragma once
#include "app/popups/AddonVersionsPopup.h"
#include "app/popups/BasePopupFactory.h"

namespace app {

class AddonVersionsPopupFactory : public BasePopupFactory<AddonVersionsPopup> {
 public:
  using BasePopupFactory::BasePopupFactory;
};

}  // namespace app
