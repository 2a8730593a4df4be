#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine::sdk {

// The standard banner as the simulated networks draw it under the "Host" root: 320x50 dp (960x150
// canvas units), a white card with an "Ad" badge, "Test Ad" and the advertiser. `anchor` places it
// on the screen (0.5, 0 for the bottom centre); it is also the pivot, so the banner sits inside.
// Banners lie beneath every other thing the host draws.
// A position on the screen (0..1 each way) moved into the safe area, so a banner at the bottom sits
// above a gesture bar and one at the top below a notch.
Vec2 InsideSafeArea(Vec2 anchor);

GameObject* BuildBannerAdObject(const std::string& name, Vec2 anchor, const std::string& advertiser, Color accent);

}  // namespace engine::sdk
