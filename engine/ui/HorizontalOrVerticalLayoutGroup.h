#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays children out in a row or a column with spacing. Along the layout axis children get sizes
// between their min and preferred sizes as space allows, and share surplus space by flexible size;
// across it they fill the inner size up to their preferred size (all of it when flexible). With
// childControl off a child keeps its size and is only placed; childForceExpand makes every child
// flexible (at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine::ui
