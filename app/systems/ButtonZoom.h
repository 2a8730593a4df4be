#pragma once
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"

namespace app {

class ButtonSounds;

// A button that grows slightly while hovered and shrinks while pressed, with its sounds.
class ButtonZoom : public engine::ui::Button {
 public:
  static constexpr float kZoomDuration = 0.1f;

  void Awake() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;

 private:
  void ZoomTo(engine::Vec2 scale);

  ButtonSounds* _buttonSounds = nullptr;
  bool _isPointerDown = false;
  engine::Vec2 _defaultScale{1.0f, 1.0f};
};

}  // namespace app
