#pragma once
#include "app/widgets/BaseInfinityScrollRect.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace app {

// Endless scrolling along x over a content laid out by a horizontal layout group: a gap at one end
// of the view is filled with the child from the other end, and the left padding takes up the
// moved child's width plus the spacing (whole units, towards zero) so the rest stays put.
class HorizontalInfinityScrollRect : public BaseInfinityScrollRect {
 public:
  // Sets the content's pivot to its left middle (0, 0.5).
  explicit HorizontalInfinityScrollRect(engine::ui::ScrollRect& scrollRect);

  void OnScroll() override;

 private:
  engine::ui::HorizontalLayoutGroup* _contentLayoutGroup = nullptr;
};

}  // namespace app
