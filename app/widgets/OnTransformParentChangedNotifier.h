#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace app {

// Reports that its object was moved under another parent.
class OnTransformParentChangedNotifier : public engine::Component {
 public:
  engine::Event<> OnParentChanged;

  void OnTransformParentChanged() override;
};

}  // namespace app
