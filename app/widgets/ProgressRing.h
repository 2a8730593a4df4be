#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace app {

// A ring of marks around the install count that light up as the count grows: none at 0, all at 100.
class ProgressRing : public engine::Component {
 public:
  std::vector<engine::ui::Image*> marks;
  engine::Color litColor;
  engine::Color unlitColor;

  // `progress` 0..1; marks up to that share of the ring are lit.
  void SetProgress(float progress);
  float Progress() const { return _progress; }
  // Places the marks evenly on a circle inside the object's rectangle (after a size change).
  void Arrange();

  void OnRectTransformDimensionsChange() override { Arrange(); }

 private:
  float _progress = 0.0f;
};

}  // namespace app
