/*
 * Builds tweens that move a float or a Vec2 from its current value to a given one. The public
 * functions end up in TweenValue, which wraps the getter and setter in two closures for
 * Tweener::Create. The overloads with a scene target guard it twice: an alive flag is checked
 * inside the closures, and Linked ties the tween to the target's destroy token.
 */
#include "engine/tween/TweenFactories.h"

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

template <class V>
TweenerPtr TweenValue(std::function<V()> get, std::function<void(V)> set, V to, float duration,
                      std::shared_ptr<const bool> alive) {
  // Both closures share this state: the first stores the start value, the second interpolates from
  // it. Without a getter it stays V{}.
  struct State {
    V from{};
  };
  auto state = std::make_shared<State>();
  // `alive` guards the target in the same frame its destruction completes, before the link fires.
  auto live = [alive] { return !alive || *alive; };
  return Tweener::Create(
      [state, get = std::move(get), live] {
        if (get && live()) state->from = get();
      },
      [state, set = std::move(set), to, live](float f) {
        // At f == 1 the setter gets `to` itself, so rounding in the interpolation cannot leave the
        // target slightly off.
        if (!set || !live()) return;
        set(f == 1.0f ? to : LerpUnclamped(state->from, to, f));
      },
      duration);
}

TweenerPtr Linked(TweenerPtr tween, CancellationToken lifetime) {
  tween->SetLink(std::move(lifetime));
  return tween;
}

}  // namespace

// No target means no link and no alive check, so whatever the functions capture must outlive the
// tween, or the tween must be killed first.
TweenerPtr TweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  return TweenValue<float>(std::move(get), std::move(set), to, duration, nullptr);
}

TweenerPtr TweenFloat(const GameObject& target, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration) {
  // A later SetLink by the caller replaces the token link, but the alive check in the closures
  // remains.
  return Linked(TweenValue<float>(std::move(get), std::move(set), to, duration, target.AliveFlag()),
                       target.DestroyToken());
}

TweenerPtr TweenFloat(const Component& target, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration) {
  return Linked(TweenValue<float>(std::move(get), std::move(set), to, duration, target.AliveFlag()),
                       target.DestroyToken());
}

TweenerPtr TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return TweenValue<Vec2>(std::move(get), std::move(set), to, duration, nullptr);
}

TweenerPtr TweenVec2(const GameObject& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
  return Linked(TweenValue<Vec2>(std::move(get), std::move(set), to, duration, target.AliveFlag()),
                      target.DestroyToken());
}

TweenerPtr ScaleTo(RectTransform& transform, Vec2 to, float duration) {
  // The closures hold a raw pointer, so the transform must exist as long as its object's alive
  // flag is set.
  RectTransform* t = &transform;
  return TweenVec2(
      transform.gameObject(), [t] { return t->localScale; }, [t](Vec2 v) { t->localScale = v; }, to, duration);
}

TweenerPtr ScaleTo(RectTransform& transform, float to, float duration) {
  return ScaleTo(transform, Vec2{to, to}, duration);
}

}  // namespace engine
