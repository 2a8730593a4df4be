#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class Tweener;
class TweenManager;

enum class LoopType { Restart, Yoyo };

// Something that animates over time: a Tweener (one value) or a Sequence (a timeline of tweens and
// callbacks). The TweenManager owns and advances every playing tween; callers hold a shared handle
// (TweenPtr) that stays safe after the tween died: on a dead tween every call is a no-op.
//
// Life of a tween: created → playing (its first frame starts it, after the optional delay) →
// completed (lands exactly on its end, fires OnComplete) or killed → dead. OnKill fires on every
// death except the silent one of TweenManager::Reset. A completed tween is released automatically.
//
// Timing: a tween created while a frame is in progress (before the frame's tween phase) does not
// receive that frame's time step, so it reaches its duration exactly `duration` seconds after the
// moment it was created. Scaled time by default (a time scale of 0 stops it); SetUpdate(true) runs it
// on unscaled time.
//
// Nested tweens (added to a Sequence) are driven by their sequence: Kill, Complete, Pause and Play on
// them are ignored; control the sequence.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // A float tween between a getter and a setter (the same as TweenFloat in TweenFactories.h).
  static std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter,
                                     float endValue, float duration);

  // Seconds before the tween starts, counted on its own time (scaled or unscaled). In a sequence the
  // delay shifts the tween's place on the timeline.
  Tween& SetDelay(float seconds);
  // `loops` cycles in all; -1 repeats without end (not allowed inside a sequence); 0 counts as 1.
  // Restart jumps back to the start for each cycle, Yoyo plays every second cycle backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time, ignoring the time scale.
  Tween& SetUpdate(bool unscaledTime);
  // The curve of the tween (default kDefaultEase); on a sequence it bends the whole timeline
  // (default Linear, so the parts keep their own curves).
  Tween& SetEase(Ease ease);
  Ease GetEase() const { return _ease; }
  // Ties the tween to a lifetime (for a scene target: its DestroyToken). When the token fires, the
  // tween (or, for a nested tween, its whole sequence) is killed without completing and never
  // touches its target again; AsTask waiters get a cancellation. Replaces an earlier link.
  Tween& SetLink(CancellationToken lifetime);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  // After every step that moved the tween.
  Tween& OnUpdate(std::function<void()> callback);

  // Without `complete` the tween stops where it is: no OnComplete, no further change. With it, the
  // tween jumps to its end (for endless loops: the end of the current cycle) and fires OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  bool IsActive() const { return !_dead; }
  bool IsPlaying() const { return !_dead && !_paused; }
  bool IsComplete() const { return _completed; }
  bool IsNested() const { return _parent != nullptr; }
  bool IsUnscaled() const { return _unscaled; }
  // One cycle, or all cycles (infinity for endless loops); the delay is not included.
  double Duration(bool includeLoops = true) const;
  // Time played since the start, after the delay.
  double Elapsed() const { return _position; }
  int Loops() const { return _loops; }

  // Completes when the tween dies: normally on completion or on Kill; with a cancellation when its
  // link fired (its target is gone) or when `token` fires first. A coroutine awaiting it therefore
  // never resumes normally into a destroyed target. Killing with Kill() is not a failure.
  Task<void> AsTask(CancellationToken token = {});

 protected:
  Tween();

  // The length of one cycle.
  virtual double CycleDuration() const = 0;
  // Shows the state at `cycleTime` (0..CycleDuration) of the cycle. `backward` is true while time runs
  // towards the start (a Yoyo cycle, or a parent's).
  virtual void Render(double cycleTime, bool backward) = 0;
  // Called when the tween enters another cycle (after the previous one was shown at its edge).
  virtual void OnNewCycle(int /*previousCycle*/, int /*cycle*/) {}
  // Called when the tween dies, before its OnKill.
  virtual void OnDeath(int /*kind*/) {}
  // Drops the captured targets and callbacks (the tween is dead and no longer driven).
  virtual void ReleaseResources();
  // Back to a fresh state for reuse by the manager.
  virtual void ResetForReuse();
  void SetDefaultEase(Ease ease) { _ease = ease; }

  // A getter or setter of the target threw: the tween (its root sequence) is killed without
  // completing and the error is logged as the manager's settings say.
  void HandleTargetError(std::exception_ptr error);
  // Runs a user callback; an exception is logged and does not escape.
  static void Invoke(const std::function<void()>& callback);
  bool IsDead() const { return _dead; }
  Tween* Root();

  static constexpr double kTimeEpsilon = 1e-5;

 private:
  friend class Sequence;
  friend class TweenManager;

  enum DeathKind { kCompleted = 0, kKilled = 1, kLinkKilled = 2, kSilent = 3 };

  // One frame's step of a top-level tween: delay, position, completion.
  void Step(double dt);
  // Shows the tween at `position` (0..Duration()), mapping loops to cycles.
  void GotoPosition(double position, bool backward);
  void RenderCycle(int cycle, double local, bool backward);
  void FinishAndDie();
  void FireComplete();
  void Die(DeathKind kind);
  void SettleTask();
  void LinkFired();

  Sequence* _parent = nullptr;
  double _delay = 0.0;
  double _delayLeft = 0.0;
  double _position = 0.0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = kDefaultEase;
  int _lastCycle = -1;
  bool _unscaled = false;
  bool _paused = false;
  bool _stepped = false;  // played at least one frame: it can no longer be nested
  bool _completed = false;
  bool _dead = false;
  DeathKind _deathKind = kKilled;
  int64_t _skipFrame = -1;  // the frame during which it was created (it gets no time from it)
  std::function<void()> _onComplete;
  std::function<void()> _onKill;
  std::function<void()> _onUpdate;
  CancellationRegistration _link;
  std::unique_ptr<TaskCompletionSource<void>> _tcs;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
