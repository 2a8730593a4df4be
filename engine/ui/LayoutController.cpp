#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutController::LateUpdate() { LayoutRebuilder::EnsureRebuiltThisFrame(rectTransform()); }

}  // namespace engine::ui
