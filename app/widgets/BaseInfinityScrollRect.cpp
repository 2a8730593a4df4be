#include "app/widgets/BaseInfinityScrollRect.h"

#include "engine/scene/GameObject.h"

namespace app {

BaseInfinityScrollRect::BaseInfinityScrollRect(engine::ui::ScrollRect& scrollRect)
    : _scrollRect(&scrollRect), _scrollRectTransform(&scrollRect.rectTransform()) {
  _subscription = scrollRect.onValueChanged.Add([this](engine::Vec2) { OnScroll(); });
}

BaseInfinityScrollRect::~BaseInfinityScrollRect() {
  if (auto* scroll = _scrollRect.Get()) scroll->onValueChanged.Remove(_subscription);
}

engine::RectTransform* BaseInfinityScrollRect::MovableContent() const {
  auto* scroll = _scrollRect.Get();
  engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content || content->childCount() < 2) return nullptr;
  return content;
}

}  // namespace app
