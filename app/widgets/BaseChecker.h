#pragma once
#include <array>

#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// Decides, from world corners (bottom-left, top-left, top-right, bottom-right), whether the last
// child of a scroll view's content has come on screen.
class BaseChecker {
 public:
  using Corners = std::array<engine::Vec2, 4>;

  explicit BaseChecker(engine::ui::ScrollRect& scrollRect)
      : _scrollRect(&scrollRect), _transform(&scrollRect.rectTransform()) {}
  virtual ~BaseChecker() = default;

  virtual bool NeedAddLast(const Corners& scrollWorldCorners, const Corners& lastChildWorldCorners) const = 0;

  engine::ui::ScrollRect& ScrollRect() const { return *_scrollRect; }
  engine::RectTransform& Transform() const { return *_transform; }

 private:
  engine::ui::ScrollRect* _scrollRect;
  engine::RectTransform* _transform;
};

}  // namespace app
