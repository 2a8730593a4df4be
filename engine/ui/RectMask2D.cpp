#include "engine/ui/RectMask2D.h"

#include "engine/scene/RectTransform.h"

namespace engine::ui {

Rect RectMask2D::CanvasRect() const { return rectTransform().WorldRect(); }

}  // namespace engine::ui
