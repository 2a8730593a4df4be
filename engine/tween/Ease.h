#pragma once

namespace engine {

// Easing curves: map a linear fraction 0..1 of a tween's duration to the fraction of the value change.
// Every curve maps 0 to 0 and 1 to exactly 1, so a finished tween lands on its end value.
// OutBack overshoots the end a little before settling.
enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutCubic, OutBack };

// The curve a tween gets unless it sets one: a standard ease-out (quadratic).
constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace engine
