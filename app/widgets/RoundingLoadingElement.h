#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace app {

// A spinner: its arc turns a fixed step every frame and its fill follows the progress given to it,
// tweened linearly and never below minFillAmount. The image may be set after the component is
// added; its transform is taken as soon as it is there.
class RoundingLoadingElement : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;
  // Degrees per second at 60 frames per second: every frame turns it by roundingSpeed / 60.
  float roundingSpeed = 60.0f;
  // Seconds every fill tween takes.
  float fillSpeed = 0.5f;
  float minFillAmount = 0.05f;  // 0 to 1

  // Stops the running fill tween where it is and tweens toward max(minFillAmount, value).
  void UpdateProgress(float value);
  // The fill at once at minFillAmount.
  void ToBaseState();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // Stops the running fill tween where it is and starts one toward `to`, linear, over fillSpeed.
  engine::Sequence& StartFill(float to);
  void KillFillAnimation();
  engine::RectTransform* ImageTransform();

  engine::RectTransform* _imageTransform = nullptr;
  engine::SequencePtr _fillAnimation;
};

}  // namespace app
