#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine::ui {

// Base of the components that drive layout (groups and fitters). In the LateUpdate pass the first
// controller of each layout root rebuilds the whole root, so layout follows every change of texts,
// sizes, children, padding or activation made before it by the end of the frame without being told
// (including what scroll-position listeners change from a scroll view's LateUpdate above it).
// Subclasses overriding LateUpdate call the base.
class LayoutController : public Component {
 public:
  void LateUpdate() override;

 private:
  friend class LayoutRebuilder;
  int64_t _rebuiltFrame = -1;     // last frame any rebuild of this root ran
  int64_t _lateUpdateFrame = -1;  // last frame the LateUpdate pass rebuilt it
};

}  // namespace engine::ui
