#pragma once
#include <memory>

#include "app/widgets/BaseChecker.h"
#include "engine/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// Tells its subscribers every frame, after the frame's updates, while the last child of the scroll
// view's content is on screen or the content is empty: the cue to append items. Subscribers add
// items or ignore the repeats themselves. The checker is chosen at first activation by the axis the
// view scrolls (horizontal first); a view that scrolls neither way gets none and nothing is raised.
class ScrollRectLastElementOnScreenChecker : public engine::Component {
 public:
  engine::Event<> LastElementOnScreenCallback;

  const BaseChecker* Checker() const { return _checker.get(); }

  void Start() override;
  void LateUpdate() override;

 private:
  engine::ui::ScrollRect* _scrollRect = nullptr;
  std::unique_ptr<BaseChecker> _checker;
};

}  // namespace app
