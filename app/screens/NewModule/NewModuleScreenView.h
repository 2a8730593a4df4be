#pragma once
#include "app/core/UIView.h"

namespace app {

// A bare screen with no widgets.
class NewModuleScreenView : public UIView {
 public:
  void SetupEventListeners() {}
  void RemoveEventListeners() {}
};

}  // namespace app
