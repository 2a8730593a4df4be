#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks, played as one tween. Placement:
//  - Append: starts when everything added so far has ended (at the current length);
//  - Join: starts together with the part added just before it (the last Append, Join or Insert);
//  - Insert(time, ...): starts at `time`;
//  - AppendInterval: lengthens the timeline by a pause;
//  - AppendCallback / InsertCallback: a call at that point of the timeline.
// A nested tween's delay moves it later on the timeline. Parts that share a target are applied in
// timeline order, so the later part wins. A sequence is built before it plays: adding to it after
// its first frame throws std::logic_error, as does nesting a tween that already played, is already
// nested, is dead or loops without end.
class Sequence : public Tween {
 public:
  // Creates an empty, playing sequence owned by the TweenManager.
  static std::shared_ptr<Sequence> Create();

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(double atTime, const TweenPtr& tween);
  // The same for a tween in hand (the result of a fluent call such as `TweenFloat(...)->SetEase(...)`).
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(double atTime, Tween& tween) { return Insert(atTime, tween.shared_from_this()); }
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double atTime, std::function<void()> callback);

  ~Sequence() override;

 protected:
  Sequence() { SetDefaultEase(Ease::Linear); }
  double CycleDuration() const override { return _duration; }
  void Render(double cycleTime, bool backward) override;
  void OnNewCycle(int previousCycle, int cycle) override;
  void OnDeath(int kind) override;
  void ReleaseResources() override;
  void ResetForReuse() override;

 private:
  friend class TweenManager;

  struct Entry {
    double start = 0.0;
    double length = 0.0;
    TweenPtr tween;                  // null for a callback
    std::function<void()> callback;  // set for a callback
    double lastLocal = -1.0;         // where the tween was last shown; -1: not yet this cycle
    bool fired = false;              // the callback ran in this cycle
  };

  void CheckOpen() const;
  void AddTween(double atTime, const TweenPtr& tween);
  void SortOnce();
  void RenderEntry(Entry& entry, double time, bool backward);

  std::vector<Entry> _entries;
  double _duration = 0.0;
  double _lastInsertTime = 0.0;
  bool _sorted = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
