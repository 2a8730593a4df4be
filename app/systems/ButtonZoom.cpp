/*
 * Scales a button on pointer events, always relative to the scale read in Awake, so repeated zooms
 * do not add up. A press takes priority over hovering: while _isPointerDown is set, entering and
 * leaving start no zoom and no rollover sound. Each pointer handler ends by passing the event to
 * the base Button.
 */
#include "app/systems/ButtonZoom.h"

#include "app/systems/ButtonSounds.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenFactories.h"

namespace app {

void ButtonZoom::Awake() {
  Button::Awake();
  _buttonSounds = gameObject().GetComponent<ButtonSounds>();
  _defaultScale = gameObject().Transform().LocalScale();
}

void ButtonZoom::ZoomTo(engine::Vec2 scale) {
  // Running zooms are not stopped first; the newest one wins as it ends last.
  engine::ScaleTo(gameObject().Transform(), scale, kZoomDuration)->SetLink(DestroyToken());
}

void ButtonZoom::OnPointerEnter(engine::ui::PointerEventData& eventData) {
  if (!_isPointerDown) {
    if (_buttonSounds) _buttonSounds->PlayRolloverSound();
    ZoomTo(_defaultScale * 1.02f);
  }
  Button::OnPointerEnter(eventData);
}

void ButtonZoom::OnPointerExit(engine::ui::PointerEventData& eventData) {
  if (!_isPointerDown) ZoomTo(_defaultScale);
  Button::OnPointerExit(eventData);
}

void ButtonZoom::OnPointerDown(engine::ui::PointerEventData& eventData) {
  if (_buttonSounds) _buttonSounds->PlayPressedSound();
  ZoomTo(_defaultScale * 0.98f);
  _isPointerDown = true;
  Button::OnPointerDown(eventData);
}

void ButtonZoom::OnPointerUp(engine::ui::PointerEventData& eventData) {
  if (_isPointerDown) {
    // Goes back to the default scale even with the pointer still over the button; the hover size
    // returns on the next enter.
    ZoomTo(_defaultScale);
    _isPointerDown = false;
  }
  Button::OnPointerUp(eventData);
}

}  // namespace app
