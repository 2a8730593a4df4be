#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::SetMinValue(float v) {
  _minValue = v;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  _maxValue = v;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  _wholeNumbers = v;
  Set(_value, true);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
  v = Clamp(v, lo, hi);
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  if (_value == next) return;
  _value = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
  if (Approximately(_minValue, _maxValue)) return 0.0f;
  return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float v) { SetValue(LerpUnclamped(_minValue, _maxValue, Clamp01(v))); }

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  int axis = Axis();
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (GameObject* fill = fillRect.Get()) {
    RectTransform& rt = fill->Transform();
    Vec2 amin{0.0f, 0.0f}, amax{1.0f, 1.0f};
    if (Reversed()) setAxis(amin, 1.0f - n);
    else setAxis(amax, n);
    rt.anchorMin = amin;
    rt.anchorMax = amax;
  }
  if (GameObject* handle = handleRect.Get()) {
    RectTransform& rt = handle->Transform();
    Vec2 amin{0.0f, 0.0f}, amax{1.0f, 1.0f};
    float pos = Reversed() ? 1.0f - n : n;
    setAxis(amin, pos);
    setAxis(amax, pos);
    rt.anchorMin = amin;
    rt.anchorMax = amax;
  }
}

bool Slider::MayDrag(const PointerEventData& d) const {
  return IsActiveAndEnabled() && IsInteractable() && d.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& d) {
  RectTransform* track = nullptr;
  if (GameObject* h = handleRect.Get(); h && h->Parent()) track = &h->Parent()->Transform();
  else if (GameObject* f = fillRect.Get(); f && f->Parent()) track = &f->Parent()->Transform();
  else track = &rectTransform();
  Rect r = track->rect();
  float size = Axis() == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, d.position, local)) return;
  local -= _offset;
  float t = Axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  t = Clamp01(t);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& d) {
  if (!MayDrag(d)) return;
  Selectable::OnPointerDown(d);
  _offset = {0.0f, 0.0f};
  GameObject* handle = handleRect.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle->Transform(), d.position)) {
    Vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle->Transform(), d.position, local))
      _offset = local;
  } else {
    UpdateDrag(d);
  }
}

void Slider::OnDrag(PointerEventData& d) {
  if (!MayDrag(d)) return;
  UpdateDrag(d);
}

void Slider::OnInitializePotentialDrag(PointerEventData& d) { d.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  _value = ClampValue(_value);
  UpdateVisuals();
}

}  // namespace engine::ui
