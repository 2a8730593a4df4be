#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine::ui {

// Base of the components that drive layout (groups and fitters). Each LateUpdate it rebuilds the
// layout root it belongs to, once per frame for the whole root, so layout follows every change of
// texts, sizes, children, padding or activation by the end of the frame without being told.
// Subclasses overriding LateUpdate call the base.
class LayoutController : public Component {
 public:
  void LateUpdate() override;

 private:
  friend class LayoutRebuilder;
  int64_t _rebuiltFrame = -1;
};

}  // namespace engine::ui
