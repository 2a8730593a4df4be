/*
 * Swings the fill by chaining two tweens: each one's completion starts the other, beginning upward
 * from the base state.
 */
#include "app/widgets/StaticRoundingLoadingElement.h"

#include "engine/scene/Ref.h"

namespace app {

void StaticRoundingLoadingElement::Start() {
  ToBaseState();
  StartFillToMax();
}

void StaticRoundingLoadingElement::StartFillToMax() {
  if (!image) return;
  // The callback may run after the spinner is gone, so it holds a Ref and checks it instead of
  // capturing this.
  engine::Ref<StaticRoundingLoadingElement> self(this);
  StartFill(maxFillAmount).OnComplete([self] {
    if (auto* spinner = self.Get()) spinner->StartFillToMin();
  });
}

void StaticRoundingLoadingElement::StartFillToMin() {
  if (!image) return;
  engine::Ref<StaticRoundingLoadingElement> self(this);
  StartFill(minFillAmount).OnComplete([self] {
    if (auto* spinner = self.Get()) spinner->StartFillToMax();
  });
}

}  // namespace app
