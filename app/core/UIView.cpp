#include "app/core/UIView.h"

#include "app/core/CanvasGroupFade.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"

namespace app {
void UIView::Awake() { gameObject().GetOrAddComponent<engine::ui::CanvasGroup>(); }

engine::Task<void> UIView::Show() {
  _canvasGroup = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
  auto* group = _canvasGroup;
  auto& transform = gameObject().Transform();
  gameObject().SetActive(true);
  transform.SetLocalScale({0.0f, 0.0f});
  auto sequence = engine::Sequence::Create();
  sequence->Append(engine::ScaleTo(transform, ScaleUpFactor, ScaleDuration / 2));
  sequence->Join(FadeCanvasGroup(*group, 1.0f, FadeDuration));
  sequence->Append(engine::ScaleTo(transform, 1.0f, ScaleDuration / 2));
  sequence->OnComplete([group] { group->interactable = true; });
  sequence->SetLink(DestroyToken());
  co_await sequence->AsTask();
  group->interactable = true;
}

engine::Task<void> UIView::Hide() {
  _canvasGroup = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
  auto* group = _canvasGroup;
  group->interactable = false;
  auto& transform = gameObject().Transform();
  auto* object = &gameObject();
  auto sequence = engine::Sequence::Create();
  sequence->Append(engine::ScaleTo(transform, ScaleUpFactor, ScaleDuration / 2));
  sequence->Join(FadeCanvasGroup(*group, 0.0f, FadeDuration));
  sequence->Append(engine::ScaleTo(transform, 0.0f, ScaleDuration / 2));
  sequence->OnComplete([object] { object->SetActive(false); });
  sequence->SetLink(DestroyToken());
  co_await sequence->AsTask();
}

void UIView::Dispose() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace app
