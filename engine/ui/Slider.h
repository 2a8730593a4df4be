#pragma once
#include "engine/async/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, shown by a fill rect (its anchorMax follows the value) and
// a handle rect (its anchors sit at the value), set by pressing or dragging along the track (the
// handle's parent, else the fill's parent, else the slider itself).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  Event<float> onValueChanged;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool v);

  float Value() const { return _value; }
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  int Axis() const;
  bool Reversed() const;

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  Vec2 _offset;  // where in the handle the press began, so the handle does not jump under the finger
};

}  // namespace engine::ui
