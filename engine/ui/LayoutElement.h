#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

// Overrides the layout sizes of its object (priority 1, above graphics and groups); -1 leaves a
// value to the other elements. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  bool IgnoreLayout() const override { return ignoreLayout; }
};

}  // namespace engine::ui
