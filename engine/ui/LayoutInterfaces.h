#pragma once

namespace engine::ui {

// A component that reports sizes to layout groups and fitters. Negative values mean "not set";
// among the enabled elements of one object the highest priority wins, and within a priority the
// largest value.
struct ILayoutElement {
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1.0f; }
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }
  virtual float MinHeight() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  virtual int LayoutPriority() const { return 0; }
};

// A component that sets rect sizes or positions during a layout rebuild: width pass first, then
// height pass.
struct ILayoutController {
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Controls its children (layout groups); a rebuild starts at the top-most of a chain of these.
struct ILayoutGroup : ILayoutController {};

// Controls its own rect (fitters); runs before the other controllers of its object.
struct ILayoutSelfController : ILayoutController {};

// Lets an object opt out of its parent's layout group.
struct ILayoutIgnorer {
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine::ui
