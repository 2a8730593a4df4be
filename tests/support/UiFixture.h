#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/Screen.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace uitest {

inline const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 1080x1920 screen with a root canvas at its reference resolution, so one canvas unit is one
// screen pixel and canvas points equal screen points.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::Screen::Set(1080, 1920, engine::Rect(0, 0, 1080, 1920));
    root = engine::GameObject::Create("RootCanvas");
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::CanvasScaler>();
  }

  // A child placed by its bottom-left corner relative to the parent's bottom-left corner.
  static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* o = engine::GameObject::Create(name, parent);
    auto& t = o->Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.width, r.height};
    return o;
  }

  static engine::Vec2 Center(engine::GameObject* o) {
    return engine::ui::RectTransformUtility::ScreenRect(o->Transform()).center();
  }

  static engine::ui::EventSystem& Events() { return engine::ui::EventSystem::Main(); }

  // Press and release at a point, one frame apart, as a finger does.
  void Tap(engine::Vec2 p) {
    Events().PointerDown(0, p);
    pump.Frame();
    Events().PointerUp(0, p);
    pump.Frame();
  }

  engine::FramePump pump;
  engine::GameObject* root = nullptr;
};

}  // namespace uitest
