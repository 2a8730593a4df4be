#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

Selectable::Selectable() {
  if (auto* g = GetComponent<Graphic>()) targetGraphic = g;
}

void Selectable::Awake() {
  if (!targetGraphic)
    if (auto* g = GetComponent<Graphic>()) targetGraphic = g;
}

void Selectable::SetInteractable(bool value) {
  if (_interactable == value) return;
  _interactable = value;
  EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  SelectionState state = CurrentSelectionState();
  if (_hasShownState && state == _shownState && !instant) return;
  _hasShownState = true;
  _shownState = state;
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  tint = {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
  g->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  _pointerDown = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  _pointerDown = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  EvaluateAndTransition(false);
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
  _pointerDown = false;
  _pointerInside = false;
  _hasShownState = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

// Canvas groups above can change at any time; following them once per frame is cheap.
void Selectable::LateUpdate() { EvaluateAndTransition(false); }

}  // namespace engine::ui
