#pragma once
#include "app/widgets/BaseInfinityScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace app {

// Endless scrolling along y over a content laid out by a vertical layout group: a gap at one end
// of the view is filled with the child from the other end, and the top padding takes up the
// moved child's height plus the spacing (whole units, towards zero) so the rest stays put.
class VerticalInfinityScrollRect : public BaseInfinityScrollRect {
 public:
  // Sets the content's pivot to its top centre (0.5, 1).
  explicit VerticalInfinityScrollRect(engine::ui::ScrollRect& scrollRect);

  void OnScroll() override;

 private:
  engine::ui::VerticalLayoutGroup* _contentLayoutGroup = nullptr;
};

}  // namespace app
