#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace app {

// Fits a text widget's height to its text at the widget's current width.
class TextAutoSizeExtensions {
 public:
  static void ReboundRectTransformHeightFitText(engine::ui::Text& toRebound);
  // A widget that sizes its font itself already fits its rect, so it is left alone.
  static void ReboundRectTransformHeightFitText(engine::ui::Text& toRebound, const std::string& text);
};

}  // namespace app
