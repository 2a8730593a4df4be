#include "app/widgets/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace app {

void ProgressRing::SetProgress(float progress) {
  _progress = std::clamp(progress, 0.0f, 1.0f);
  size_t lit = static_cast<size_t>(std::floor(_progress * static_cast<float>(marks.size()) + 1e-4f));
  for (size_t i = 0; i < marks.size(); ++i) marks[i]->color = i < lit ? litColor : unlitColor;
}

void ProgressRing::Arrange() {
  engine::Vec2 size = gameObject().Transform().Size();
  float radius = std::min(size.x, size.y) / 2;
  float mark = std::max(8.0f, radius * 0.075f);
  float along = radius - mark * 0.9f;
  for (size_t i = 0; i < marks.size(); ++i) {
    // Clockwise from the top, as a clock's hand moves.
    float angle = std::numbers::pi_v<float> / 2 -
                  2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(marks.size());
    auto& t = marks[i]->gameObject().Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetAnchoredPosition({std::cos(angle) * along, std::sin(angle) * along});
    t.SetSizeDelta({mark, mark});
    marks[i]->cornerRadius = mark / 2;
  }
}

}  // namespace app
