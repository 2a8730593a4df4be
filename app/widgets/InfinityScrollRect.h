#pragma once
#include <memory>
#include <vector>

#include "app/widgets/BaseInfinityScrollRect.h"
#include "app/widgets/ScrollRectWithEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace app {

// Makes the ScrollRectWithEvents on its object endless along the axis it scrolls (horizontal
// first). The mover is chosen when the component wakes; when the scroll view or its content is
// wired only after that, the choice is made at the first activation instead. A view that scrolls
// neither way gets no mover, and the component does nothing.
class InfinityScrollRect : public engine::Component {
 public:
  bool InititalizeOnStart = false;
  engine::Vec2 _childsPivot{0.5f, 0.5f};

  // Each item gets the items' pivot and goes under the content, keeping its place on screen.
  void AddItems(const std::vector<engine::RectTransform*>& items);

  BaseInfinityScrollRect* Mover() const { return _infinityScrollRect.get(); }

  void Awake() override;
  void Start() override;

 private:
  void CreateMover();

  ScrollRectWithEvents* _scrollRect = nullptr;
  std::unique_ptr<BaseInfinityScrollRect> _infinityScrollRect;
  bool _moverChosen = false;
};

}  // namespace app
