#include "app/popups/BasePopup.h"

#include <algorithm>
#include <utility>

#include "app/core/CanvasGroupFade.h"
#include "app/core/RootCanvas.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigation.h"

namespace app {
void BasePopup::Inject(engine::DiContainer& container) {
  if (auto canvas = container.TryResolve<RootCanvas>()) _rootCanvas = canvas.get();
}

void BasePopup::SetInteractable(bool interactable) {
  gameObject().GetOrAddComponent<engine::ui::CanvasGroup>()->interactable = interactable;
}

engine::Task<void> BasePopup::Open(std::any) {
  if (!_listenersSet) {
    _listenersSet = true;
    SetupListeners();
  }
  gameObject().SetActive(true);
  SetInteractable(true);
  TakeTapsOnceUsable();
  AddBackground();
  TakeFocus();
  auto* group = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
  auto& transform = gameObject().Transform();
  // One timeline, so the three steps follow each other without a frame between them.
  auto sequence = engine::Sequence::Create();
  sequence->Append(FadeCanvasGroup(*group, 1.0f, showHideTime));
  sequence->Append(engine::ScaleTo(transform, kOverScale, showHideTime));
  sequence->Append(engine::ScaleTo(transform, 1.0f, showHideTime));
  sequence->SetLink(DestroyToken());
  _opening = sequence;
  co_await sequence->AsTask();
  _opening.reset();
  TakeTapsOnceUsable();
}

void BasePopup::LateUpdate() {
  // After the tweens of the frame: what the next taps find is what this frame draws.
  if (_opening) TakeTapsOnceUsable();
}

void BasePopup::TakeTapsOnceUsable() {
  engine::Vec2 scale = gameObject().Transform().LocalScale();
  gameObject().GetOrAddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = std::min(scale.x, scale.y) >= kUsableScale;
}

void BasePopup::TakeFocus() {
  auto& keys = engine::ui::KeyboardNavigation::Main();
  engine::GameObject* first = FirstFocus();
  // Only a focus the keyboard shows moves; a touch leaves none to move.
  if (!first || !keys.Focused()) return;
  _focusBefore = keys.Focused();
  keys.SetFocus(first);
}

bool BasePopup::HoldsFocus() const {
  for (auto* o = engine::ui::KeyboardNavigation::Main().Focused(); o; o = o->Parent())
    if (o == &gameObject()) return true;
  return false;
}

engine::Task<void> BasePopup::Close() {
  if (_isClosing) co_return;
  _isClosing = true;
  SetInteractable(false);
  // A pointer that closes it took the focus away; a key that closes it gives the focus back.
  _returnFocus = HoldsFocus();
  // A close during the opening takes over from where the opening got to.
  if (auto opening = std::exchange(_opening, nullptr)) opening->Kill();
  RemoveBackground();
  auto* group = gameObject().GetOrAddComponent<engine::ui::CanvasGroup>();
  auto& transform = gameObject().Transform();
  auto sequence = engine::Sequence::Create();
  sequence->Append(engine::ScaleTo(transform, kOverScale, showHideTime));
  sequence->Append(engine::ScaleTo(transform, kCloseScale, showHideTime));
  sequence->Join(FadeCanvasGroup(*group, 0.0f, showHideTime));
  sequence->SetLink(DestroyToken());
  co_await sequence->AsTask();
  gameObject().SetActive(false);
  if (_returnFocus) engine::ui::KeyboardNavigation::Main().SetFocus(_focusBefore.Get());
  // The waiters resume inside this call, while the popup still exists, and read its outcome.
  if (auto tcs = _tcs) tcs->TrySetResult(true);
  engine::GameObject::Destroy(_popupBackground.Get());
  engine::GameObject::Destroy(&gameObject());
}

engine::Task<bool> BasePopup::WaitForCompletion() {
  _tcs = std::make_shared<engine::TaskCompletionSource<bool>>();
  return _tcs->GetTask();
}

void BasePopup::AddBackground() {
  if (_popupBackground) return;
  auto* parent = _rootCanvas ? &_rootCanvas->gameObject() : gameObject().Parent();
  auto* background = engine::GameObject::Create("PopupBackground", parent);
  auto* image = background->AddComponent<engine::ui::Image>();
  image->color = backgroundColor;
  image->raycastTarget = true;  // takes the touches aimed at the screen under the popup
  image->SetFadeAlpha(0.0f);
  image->CrossFadeAlpha(1.0f, showHideTime, false);
  auto& t = background->Transform();
  t.SetLocalScale({1.0f, 1.0f});
  // Stretched over the root canvas's rectangle, so it keeps covering the screen after a resize.
  t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition({0.0f, 0.0f});
  t.SetSizeDelta({0.0f, 0.0f});
  // Directly behind the popup and above everything else of the canvas.
  if (gameObject().Parent() == parent) t.SetSiblingIndex(gameObject().Transform().GetSiblingIndex());
  _popupBackground = background;
}

void BasePopup::RemoveBackground() {
  auto* background = _popupBackground.Get();
  if (!background) return;
  if (auto* image = background->GetComponent<engine::ui::Image>()) image->CrossFadeAlpha(0.0f, showHideTime, false);
}

}  // namespace app
