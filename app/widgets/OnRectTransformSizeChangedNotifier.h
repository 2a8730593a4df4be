#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace app {

// Reports that its object's rectangle changed its dimensions.
class OnRectTransformSizeChangedNotifier : public engine::Component {
 public:
  engine::Event<> OnSizeChanged;

  void OnRectTransformDimensionsChange() override {
    if (OnSizeChanged.HasSubscribers()) OnSizeChanged.Invoke();
  }
};

}  // namespace app
