#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace app {

// Base of every screen view: pops in by scale and fades in, and leaves the same way.
class UIView : public engine::Component {
 public:
  static constexpr float ScaleUpFactor = 1.1f;
  static constexpr float ScaleDuration = 0.25f;
  static constexpr float FadeDuration = 0.25f;

  void Awake() override;
  virtual engine::Task<void> Show();
  virtual engine::Task<void> Hide();
  // Destroys the view's own scene object (the copy made for this visit).
  virtual void Dispose();

 protected:
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace app
