/*
 * Measures the text's preferred height at the rectangle's present width and applies it to the
 * vertical axis only.
 */
#include "app/widgets/TextAutoSizeExtensions.h"

#include "engine/scene/RectTransform.h"

namespace app {

void TextAutoSizeExtensions::ReboundRectTransformHeightFitText(engine::ui::Text& toRebound) {
  ReboundRectTransformHeightFitText(toRebound, toRebound.GetText());
}

// The height is measured for the given text, which may differ from the widget's own; the widget's
// text is not changed.
void TextAutoSizeExtensions::ReboundRectTransformHeightFitText(engine::ui::Text& toRebound, const std::string& text) {
  if (toRebound.enableAutoSizing) return;
  engine::RectTransform& rect = toRebound.rectTransform();
  float height = toRebound.GetPreferredHeight(text, rect.rect().width);
  rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

}  // namespace app
