#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace app {

// A row of elements that shifts one place to the right every `_cooldown` seconds, the last one
// wrapping round to the front. The cycle runs on a timer from first activation until destruction;
// the first shift happens at once.
class HorizontalLoadingElement : public engine::Component {
 public:
  float _cooldown = 0.5f;

  bool IsCycling() const { return _cancellationToken != nullptr; }

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> Run();
  // A cooldown under a millisecond waits one frame, so the cycle never spins within a frame.
  engine::Task<void> SwipeChilds(engine::CancellationToken token);
  void MoveLastChildToFirst();

  std::shared_ptr<engine::CancellationTokenSource> _cancellationToken;
};

}  // namespace app
