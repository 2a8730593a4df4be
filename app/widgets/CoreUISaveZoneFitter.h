#pragma once
#include "engine/scene/Component.h"

namespace Core::UI {

// Fits its rectangle to the screen's safe area once, when created; the same fitting as the
// top-level SaveZoneFitter, under the name older layouts refer to.
class SaveZoneFitter : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Core::UI
