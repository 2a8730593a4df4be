#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace app {

// A text widget whose rectangle follows its text's height. A new text, SetDirty or a change of the
// rectangle's dimensions marks it; once per frame, after the frame's updates, a marked widget is
// fitted with TextAutoSizeExtensions::ReboundRectTransformHeightFitText (auto-sizing widgets are
// left alone) and the mark is cleared. Fitting at most once per frame keeps a burst of changes to
// one layout pass; the resize it causes marks it once more, and that second fit changes nothing.
class ReboundText : public engine::ui::Text {
 public:
  void SetText(const std::string& text) override;
  void SetDirty();
  bool NeedRecalculate() const { return _needRecalculate; }

  void OnRectTransformDimensionsChange() override;
  void LateUpdate() override;

 private:
  bool _needRecalculate = false;
};

}  // namespace app
