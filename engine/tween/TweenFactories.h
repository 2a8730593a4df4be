#pragma once
#include <functional>

#include "engine/scene/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;

// Ready-made tweens. Each starts playing at once with the default ease (kDefaultEase); the start
// value is read from the getter when the tween starts (after its delay, or when its sequence
// reaches it). The overloads that take a scene target are linked to it: when the target is
// destroyed the tween is killed without completing and never calls its setter again. Widgets build
// their own helpers (fade an image, fill a bar) on these.

TweenerPtr TweenFloat(std::function<float()> get, std::function<void(float)> set, float to, float duration);
TweenerPtr TweenFloat(const GameObject& target, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration);
TweenerPtr TweenFloat(const Component& target, std::function<float()> get, std::function<void(float)> set,
                      float to, float duration);

TweenerPtr TweenVec2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
TweenerPtr TweenVec2(const GameObject& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration);

// The transform's local scale, to a uniform value or per axis; linked to the transform's object.
TweenerPtr ScaleTo(RectTransform& transform, float to, float duration);
TweenerPtr ScaleTo(RectTransform& transform, Vec2 to, float duration);

}  // namespace engine
