/*
 * Plays tweens and callbacks placed on a timeline as a single tween. The building calls store
 * parts as entries with a start and a length and stretch _duration to cover them; the first Render
 * then sorts them by start. The base class passes Render a time within one cycle, and RenderEntry
 * turns it into the local time of each nested tween. RenderEntry leaves marks in the entries,
 * which OnNewCycle clears before the next cycle is shown.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() { return TweenManager::Main().NewSequence(); }

Sequence::~Sequence() {
  // A nested tween can outlive the sequence through a handle held elsewhere, so its raw _parent
  // pointer must not be left dangling.
  for (auto& e : _entries)
    if (e.tween) e.tween->_parent = nullptr;
}

void Sequence::CheckOpen() const {
  if (IsDead()) throw std::logic_error("A dead sequence cannot be changed.");
  if (_stepped) throw std::logic_error("A sequence cannot be changed once it has started playing.");
  if (_parent) throw std::logic_error("A nested sequence cannot be changed.");
}

void Sequence::AddTween(double atTime, const TweenPtr& tween) {
  CheckOpen();
  if (!tween) throw std::invalid_argument("A sequence cannot hold a null tween.");
  if (tween->_dead) throw std::logic_error("A dead tween cannot be added to a sequence.");
  if (tween->_parent) throw std::logic_error("The tween is already part of a sequence.");
  if (tween->_stepped) throw std::logic_error("A tween that has started playing cannot be added to a sequence.");
  if (tween->_loops < 0) throw std::logic_error("A tween that loops without end cannot be added to a sequence.");
  for (Tween* t = this; t; t = t->_parent)
    if (t == tween.get()) throw std::logic_error("A sequence cannot contain itself.");
  if (atTime < 0.0) atTime = 0.0;
  Entry e;
  // The delay becomes part of the start. Inserted at 1 with delay 0.5 and duration 2, a tween gets
  // start 1.5 and length 2, and _duration is at least 3.5. _lastInsertTime stays 1, so a Join
  // lines up with the time before the delay.
  e.start = atTime + tween->_delay;
  e.length = tween->Duration(true);
  e.tween = tween;
  tween->_parent = this;
  tween->_delay = 0.0;
  _duration = std::max(_duration, e.start + e.length);
  _lastInsertTime = atTime;
  _entries.push_back(std::move(e));
  _sorted = false;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  AddTween(_duration, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  AddTween(_lastInsertTime, tween);
  return *this;
}

Sequence& Sequence::Insert(double atTime, const TweenPtr& tween) {
  AddTween(atTime, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  CheckOpen();
  _lastInsertTime = _duration;
  if (seconds > 0.0) _duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> callback) {
  CheckOpen();
  if (atTime < 0.0) atTime = 0.0;
  Entry e;
  e.start = atTime;
  e.callback = std::move(callback);
  // _lastInsertTime is left alone, so a callback does not change where the next Join lands.
  _duration = std::max(_duration, atTime);
  _entries.push_back(std::move(e));
  _sorted = false;
  return *this;
}

void Sequence::SortOnce() {
  if (_sorted) return;
  // The sort must be stable: parts with equal starts keep the order they were added in, which
  // decides who writes a shared target last.
  std::stable_sort(_entries.begin(), _entries.end(),
                   [](const Entry& a, const Entry& b) { return a.start < b.start; });
  _sorted = true;
}

void Sequence::Render(double time, bool backward) {
  SortOnce();
  // The ease bends the whole timeline: if the curve gives 0.25 at some point of a 4 second
  // sequence, second 1 is shown. The clamp holds overshooting curves inside the timeline, and a
  // zero length would divide by zero.
  if (GetEase() != Ease::Linear && _duration > 0.0) {
    time = std::clamp(static_cast<double>(EaseValue(GetEase(), static_cast<float>(time / _duration))) * _duration,
                      0.0, _duration);
  }
  // Entries are applied in timeline order (reversed when going back), so where two parts share a
  // target the one later in the direction of motion has the last word.
  const size_t n = _entries.size();
  if (!backward) {
    // A callback or a failing target can kill the sequence midway, so IsDead is asked before each
    // entry.
    for (size_t i = 0; i < n && !IsDead(); ++i) RenderEntry(_entries[i], time, false);
  } else {
    for (size_t i = n; i > 0 && !IsDead(); --i) RenderEntry(_entries[i - 1], time, true);
  }
}

void Sequence::RenderEntry(Entry& e, double time, bool backward) {
  // A callback fires on forward motion only; moving back to before its start arms it again.
  if (!e.tween) {
    if (backward) {
      if (time < e.start - kTimeEpsilon) e.fired = false;
    } else if (!e.fired && time >= e.start - kTimeEpsilon) {
      e.fired = true;
      Invoke(e.callback);
    }
    return;
  }
  Tween* child = e.tween.get();
  if (child->_dead) return;
  bool reached = time >= e.start - kTimeEpsilon;
  // A part not reached yet in this cycle is left alone: it must not touch its target early.
  if (e.lastLocal < 0.0 && (backward || !reached)) return;
  double local = std::clamp(time - e.start, 0.0, e.length);
  if (local > e.length - kTimeEpsilon) local = e.length;
  else if (local < kTimeEpsilon) local = 0.0;  // a part reached on a frame boundary shows its exact start
  if (local == e.lastLocal) return;
  e.lastLocal = local;
  child->GotoPosition(local, backward);
  // Nested tweens never go through Step, so their completion is fired here. The child is not
  // killed, because a later cycle may play it again.
  if (!backward && local >= e.length && !child->_dead) child->FireComplete();
}

void Sequence::OnNewCycle(int previousCycle, int /*cycle*/) {
  for (auto& e : _entries) e.fired = false;
  // Yoyo keeps lastLocal, since its next cycle continues from what the parts already show.
  if (previousCycle < 0 || _loopType != LoopType::Restart) return;
  // A restart rewinds every part that played to its start, latest first, so the earliest part's
  // start value is what its target shows.
  for (size_t i = _entries.size(); i > 0 && !IsDead(); --i) {
    Entry& e = _entries[i - 1];
    if (!e.tween || e.lastLocal < 0.0 || e.tween->_dead) continue;
    if (e.lastLocal != 0.0) e.tween->GotoPosition(0.0, true);
    e.lastLocal = 0.0;
  }
  for (auto& e : _entries) {
    if (!e.tween) continue;
    // At -1 the child's next GotoPosition enters its cycle without first showing an edge of the
    // old one.
    e.tween->_lastCycle = -1;
    e.lastLocal = -1.0;
  }
}

void Sequence::OnDeath(int kind) {
  for (auto& e : _entries)
    if (e.tween) e.tween->Die(static_cast<DeathKind>(kind));
}

void Sequence::ReleaseResources() {
  Tween::ReleaseResources();
  for (auto& e : _entries) {
    if (!e.tween) continue;
    e.tween->ReleaseResources();
    e.tween->_parent = nullptr;
  }
  _entries.clear();
}

void Sequence::ResetForReuse() {
  Tween::ResetForReuse();
  // Has to follow the base reset, which sets kDefaultEase.
  SetDefaultEase(Ease::Linear);
  _entries.clear();
  _duration = 0.0;
  _lastInsertTime = 0.0;
  _sorted = false;
}

}  // namespace engine
