#include "engine/sdk/BannerAdObject.h"

#include "engine/ui/HostRoot.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/SdkWidgets.h"

namespace engine::sdk {

using namespace widgets;

Vec2 InsideSafeArea(Vec2 anchor) {
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  if (width <= 0.0f || height <= 0.0f) return anchor;
  Rect safe = Screen::SafeArea();
  return {(safe.x + anchor.x * safe.width) / width, (safe.y + anchor.y * safe.height) / height};
}

GameObject* BuildBannerAdObject(const std::string& name, Vec2 anchor, const std::string& advertiser, Color accent) {
  GameObject* host = HostRoot::Create();
  Vec2 placed = InsideSafeArea(anchor);
  GameObject* banner = Box(name, host, placed, placed, {}, {960.0f, 150.0f}, anchor);
  Panel(banner, Color(0.98f, 0.98f, 0.99f, 1.0f), 18.0f, true);  // a raycast target: taps stay on the banner

  GameObject* badge = Box("adBadge", banner, {0, 0.5f}, {0, 0.5f}, {24.0f, 0.0f}, {82.0f, 48.0f}, {0, 0.5f});
  Panel(badge, Color(1.0f, 0.80f, 0.22f, 1.0f), 10.0f);
  Label(Stretch("label", badge), "Ad", 28.0f, Color(0.10f, 0.11f, 0.14f), TextAnchor::MiddleCenter, true);

  Label(Box("titleText", banner, {0, 0.5f}, {0, 0.5f}, {130.0f, 26.0f}, {560.0f, 56.0f}, {0, 0.5f}), "Test Ad", 40.0f,
        Color(0.10f, 0.11f, 0.14f), TextAnchor::MiddleLeft, true);
  Label(Box("advertiserText", banner, {0, 0.5f}, {0, 0.5f}, {130.0f, -28.0f}, {560.0f, 44.0f}, {0, 0.5f}), advertiser,
        30.0f, Color(0.38f, 0.40f, 0.46f), TextAnchor::MiddleLeft);

  GameObject* open = Box("openBadge", banner, {1, 0.5f}, {1, 0.5f}, {-24.0f, 0.0f}, {200.0f, 84.0f}, {1, 0.5f});
  Panel(open, accent, 42.0f);
  Label(Stretch("label", open), "Open", 34.0f, Color::White(), TextAnchor::MiddleCenter, true);
  banner->Transform().SetAsFirstSibling();  // below any full-screen ad or form the host shows
  HostRoot::KeepOnTop();
  return banner;
}

}  // namespace engine::sdk
