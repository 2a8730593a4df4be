#pragma once
#include "engine/scene/Component.h"

namespace app {

// A plain loading bar that shows the progress it is given.
class LoadingBar : public engine::Component {
 public:
  virtual void UpdateProgress(float value) = 0;
};

}  // namespace app
