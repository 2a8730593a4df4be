#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutController::LateUpdate() { LayoutRebuilder::RebuildInLateUpdate(rectTransform()); }

}  // namespace engine::ui
