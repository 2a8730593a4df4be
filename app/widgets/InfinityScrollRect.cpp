#include "app/widgets/InfinityScrollRect.h"

#include "app/widgets/HorizontalInfinityScrollRect.h"
#include "app/widgets/TransformExtensions.h"
#include "app/widgets/VerticalInfinityScrollRect.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

void InfinityScrollRect::Awake() { CreateMover(); }

void InfinityScrollRect::Start() {
  CreateMover();
  if (!InititalizeOnStart || !_scrollRect || !_scrollRect->Content()) return;
  AddItems(TransformExtensions::GetChilds(*_scrollRect->Content()));
}

void InfinityScrollRect::CreateMover() {
  if (_moverChosen) return;
  if (!_scrollRect) _scrollRect = GetComponent<ScrollRectWithEvents>();
  if (!_scrollRect || !_scrollRect->Content()) return;
  _moverChosen = true;
  if (_scrollRect->horizontal) {
    _infinityScrollRect = std::make_unique<HorizontalInfinityScrollRect>(*_scrollRect);
  } else if (_scrollRect->vertical) {
    _infinityScrollRect = std::make_unique<VerticalInfinityScrollRect>(*_scrollRect);
  }
}

void InfinityScrollRect::AddItems(const std::vector<engine::RectTransform*>& items) {
  engine::RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
  if (!content) {
    engine::Log::Warning("InfinityScrollRect on \"" + gameObject().Name() + "\" has no content to add items to");
    return;
  }
  for (engine::RectTransform* item : items) {
    if (!item) continue;
    item->pivot = _childsPivot;
    item->SetParent(&content->gameObject(), true);
  }
}

}  // namespace app
