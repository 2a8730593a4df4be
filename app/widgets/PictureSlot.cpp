#include "app/widgets/PictureSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace app {

engine::Vec2 PictureSlot::PixelSize(const engine::ui::Image& image) {
  const engine::ui::Canvas* canvas = engine::ui::Canvas::RootCanvasOf(image.gameObject());
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return image.rectTransform().Size() * scale;
}

}  // namespace app
