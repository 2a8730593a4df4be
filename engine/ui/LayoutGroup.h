#pragma once
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"

namespace engine::ui {

// Base of the groups that place their children. It reports the totals of its children as its own
// layout sizes. Children are the active direct children not ignoring layout, in sibling order.
// Children it places get their anchors set to the parent's top-left corner.
class LayoutGroup : public LayoutController, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }

  const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

 protected:
  float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // 0 start (left / top), 0.5 centre, 1 end.
  float GetAlignmentOnAxis(int axis) const;
  // Where children start along the axis for content of that size, honouring alignment and padding.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places (and with a size, sizes) a child from the parent's left or top edge.
  static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor);
  static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor);
  void CollectRectChildren();

  std::vector<RectTransform*> _rectChildren;

 private:
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
};

}  // namespace engine::ui
