#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace app {

// Reports that the list of children of its object changed.
class OnChildrensListChangedNotifier : public engine::Component {
 public:
  engine::Event<> OnChildrensListChanged;

  void OnTransformChildrenChanged() override {
    if (OnChildrensListChanged.HasSubscribers()) OnChildrensListChanged.Invoke();
  }
};

}  // namespace app
