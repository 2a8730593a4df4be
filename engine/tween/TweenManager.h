#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/DeltaSmoother.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class FrameLoop;
class Tween;
class Tweener;
class Sequence;

// Owns and advances every playing tween, once per frame in the frame loop's tween phase, in the
// order the tweens were created. Tweens created during an update start on the next one. Main
// thread only. Registered with the process-state reset: every pump starts with no tweens and the
// default settings.
class TweenManager {
 public:
  static TweenManager& Main();

  // The one-time global setup; later calls change nothing until Reset. Returns the manager so the
  // remaining switches can be chained, e.g. for 240 tweens and 30 sequences, recycled, quiet about
  // failing targets, with a smoothed time step:
  //   TweenManager::Init(true, true, 240, 30).SetSafeModeMessages(false).SetSmoothDeltaTime(true);
  // (safeMode false does not silence anything: it logs failing targets at exception level.)
  static TweenManager& Init(bool recycle, bool safeMode, int tweenCapacity, int sequenceCapacity);
  bool IsInitialized() const { return _initialized; }
  TweenManager& SetSafeModeMessages(bool enabled);
  TweenManager& SetSmoothDeltaTime(bool enabled);
  const TweenSettings& Settings() const { return _settings; }

  // One frame: scaled tweens advance by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
  void Update(float deltaTime, float unscaledDeltaTime);
  // Installs the tween phase into a frame loop (reads the frame's steps from Time).
  static void Attach(FrameLoop& loop);

  // Kills every playing top-level tween (completing them when asked); returns how many.
  int KillAll(bool complete = false);
  // Drops every tween without callbacks, empties the pools and restores the default settings.
  void Reset();

  size_t PlayingCount() const;
  size_t PooledCount() const { return _freeTweeners.size() + _freeSequences.size(); }

 private:
  friend class Tweener;
  friend class Sequence;

  TweenManager();
  std::shared_ptr<Tweener> NewTweener();
  std::shared_ptr<Sequence> NewSequence();
  void Register(const std::shared_ptr<Tween>& tween);
  void Compact();
  void Recycle(std::shared_ptr<Tween>& tween);

  TweenSettings _settings;
  bool _initialized = false;
  bool _updating = false;
  int64_t _lastUpdatedFrame = 0;
  DeltaSmoother _scaledSmoother;
  DeltaSmoother _unscaledSmoother;
  std::vector<std::shared_ptr<Tween>> _active;
  std::vector<std::shared_ptr<Tween>> _added;  // created since the last update began
  std::vector<std::shared_ptr<Tweener>> _freeTweeners;
  std::vector<std::shared_ptr<Sequence>> _freeSequences;
};

}  // namespace engine
