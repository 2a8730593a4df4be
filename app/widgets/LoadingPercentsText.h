#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace app {

// Shows a progress as a whole percentage ("42 %") in the text on its object, rewriting the text
// only when the whole number changes.
class LoadingPercentsText : public engine::Component {
 public:
  LoadingPercentsText();

  // The fraction is dropped (0.999 shows 99); a value that is not a finite number is ignored.
  void UpdateProgress(float value);

  int LastProgress() const { return _lastProgress; }

 private:
  engine::ui::Text* TextWidget();

  engine::ui::Text* _text = nullptr;
  int _lastProgress = -1;
};

}  // namespace app
