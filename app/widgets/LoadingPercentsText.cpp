#include "app/widgets/LoadingPercentsText.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"

namespace app {

LoadingPercentsText::LoadingPercentsText() { _text = GetComponent<engine::ui::Text>(); }

// The text may be added after this component; it is looked up again until found.
engine::ui::Text* LoadingPercentsText::TextWidget() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
  return _text;
}

void LoadingPercentsText::UpdateProgress(float value) {
  float percent = value * 100.0f;
  // Outside int's range the conversion is undefined; such a progress is meaningless anyway.
  if (!std::isfinite(percent) || std::fabs(percent) > 1e9f) return;
  int p = static_cast<int>(percent);
  if (p == _lastProgress) return;
  engine::ui::Text* text = TextWidget();
  if (!text) return;
  text->SetText(std::to_string(p) + " %");
  _lastProgress = p;
}

}  // namespace app
