#include "app/widgets/ReboundText.h"

#include "app/widgets/TextAutoSizeExtensions.h"

namespace app {

void ReboundText::SetText(const std::string& text) {
  Text::SetText(text);
  _needRecalculate = true;
}

void ReboundText::SetDirty() { _needRecalculate = true; }

void ReboundText::OnRectTransformDimensionsChange() {
  Text::OnRectTransformDimensionsChange();
  _needRecalculate = true;
}

void ReboundText::LateUpdate() {
  Text::LateUpdate();
  if (!_needRecalculate) return;
  _needRecalculate = false;
  TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*this);
}

}  // namespace app
