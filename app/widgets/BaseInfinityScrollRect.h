#pragma once
#include "engine/async/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// The axis-specific half of an endless scroll view: on every change of the scroll position it may
// move one child of the content from one end to the other. It listens to the scroll view from its
// construction to its destruction.
class BaseInfinityScrollRect {
 public:
  explicit BaseInfinityScrollRect(engine::ui::ScrollRect& scrollRect);
  virtual ~BaseInfinityScrollRect();
  BaseInfinityScrollRect(const BaseInfinityScrollRect&) = delete;
  BaseInfinityScrollRect& operator=(const BaseInfinityScrollRect&) = delete;

  virtual void OnScroll() = 0;

  engine::ui::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

 protected:
  engine::RectTransform& ScrollRectTransform() const { return *_scrollRectTransform; }
  // The content, when it is set and has at least two children (with fewer, moving a child to the
  // other end changes nothing but the padding, which would only push the content away).
  engine::RectTransform* MovableContent() const;
  // Along `axis` (0: x, the front is the left; 1: y, the front is the top): when a gap opens before
  // the first child, the last child moves to the front and `frontPadding` gives up its size plus
  // `spacing` (whole units, towards zero); otherwise when a gap opens after the last child, the
  // first moves to the back and the padding takes that up. At most one child moves per call.
  void MoveOneChildAlong(int axis, int& frontPadding, float spacing);

 private:
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::RectTransform* _scrollRectTransform;
  engine::Event<engine::Vec2>::Id _subscription = 0;
};

}  // namespace app
