#pragma once

namespace engine {

// Global behaviour of the tween manager. The defaults hold until TweenManager::Init.
struct TweenSettings {
  // Dead tweens that nobody else holds are kept and reused for new ones.
  bool recycle = false;
  // An exception from a tween's target (getter or setter) kills that tween and the frame goes on;
  // in safe mode it is logged as a warning (or not at all without safe-mode messages), otherwise at
  // exception level. Exceptions from callbacks are always logged at exception level.
  bool safeMode = true;
  bool safeModeMessages = true;
  // Evens out hitches in the frame time step (see DeltaSmoother).
  bool smoothDeltaTime = false;
  // Room reserved up front; the manager grows past it when needed.
  int tweenCapacity = 200;
  int sequenceCapacity = 50;
};

}  // namespace engine
