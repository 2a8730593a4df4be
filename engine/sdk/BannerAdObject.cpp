#include "engine/sdk/BannerAdObject.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Screen.h"
#include "engine/sdk/SdkTexts.h"
#include "engine/ui/HostRoot.h"
#include "engine/ui/SdkWidgets.h"

namespace engine::sdk {

using namespace widgets;

namespace {

constexpr float kShortSideDp = 360.0f;

// Host canvas units per screen pixel (the host's canvas scales with the screen's width).
float UnitsPerPixel() {
  GameObject* host = HostRoot::Get();
  float width = static_cast<float>(Screen::Width());
  if (!host || width <= 0.0f) return 1.0f;
  float units = host->Transform().rect().width;
  return units > 0.0f ? units / width : 1.0f;
}

}  // namespace

Vec2 InsideSafeArea(Vec2 anchor) {
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  if (width <= 0.0f || height <= 0.0f) return anchor;
  Rect safe = Screen::SafeArea();
  return {(safe.x + anchor.x * safe.width) / width, (safe.y + anchor.y * safe.height) / height};
}

float BannerHeightInPixels() {
  float width = static_cast<float>(Screen::Width());
  float height = static_cast<float>(Screen::Height());
  if (width <= 0.0f || height <= 0.0f) return 0.0f;
  float density = std::max(1.0f, std::min(width, height) / kShortSideDp);
  float widthDp = Screen::SafeArea().width / density;
  float heightDp = std::clamp(std::round(widthDp * 0.15f), 50.0f, 90.0f);
  heightDp = std::max(50.0f, std::min(heightDp, std::floor(height / density * 0.15f)));
  return std::round(heightDp * density);
}

void PlaceBannerAdObject(GameObject* banner, Vec2 anchor) {
  Vec2 left = InsideSafeArea({0.0f, anchor.y});
  Vec2 right = InsideSafeArea({1.0f, anchor.y});
  auto& t = banner->Transform();
  t.SetAnchors(left, right);
  t.pivot = {0.5f, anchor.y};
  t.anchoredPosition = {};
  t.sizeDelta = {0.0f, BannerHeightInPixels() * UnitsPerPixel()};
}

GameObject* BuildBannerAdObject(const std::string& name, Vec2 anchor, const std::string& advertiser, Color accent) {
  GameObject* host = HostRoot::Create();
  GameObject* banner = Box(name, host, {}, {});
  PlaceBannerAdObject(banner, anchor);
  Panel(banner, Color(0.98f, 0.98f, 0.99f, 1.0f), 0.0f, true);  // a raycast target: taps stay on the banner

  // The creative is laid out in fractions of the strip's height, so it reads at any banner size.
  GameObject* creative = Box("creative", banner, {0.5f, 0}, {0.5f, 1}, {}, {0, 0});
  float h = banner->Transform().sizeDelta.y;
  float w = std::min(h * 7.0f, banner->Transform().rect().width);
  creative->Transform().sizeDelta = {w, 0.0f};
  GameObject* badge = Badge("adBadge", creative, {0, 0.5f}, {h * 0.16f, 0.0f}, h * 0.32f, h * 0.55f, SdkText("ad.badge"),
                            h * 0.19f, Color(1.0f, 0.80f, 0.22f, 1.0f), Color(0.10f, 0.11f, 0.14f));
  float textsLeft = h * 0.32f + badge->Transform().sizeDelta.x;

  GameObject* open = Badge("openBadge", creative, {1, 0.5f}, {-h * 0.16f, 0.0f}, h * 0.56f, h * 1.35f, SdkText("ad.open"),
                           h * 0.23f, accent, Color::White());
  open->GetComponent<ui::Image>()->cornerRadius = h * 0.28f;
  float textsRight = h * 0.32f + open->Transform().sizeDelta.x;

  GameObject* texts = Box("texts", creative, {0, 0}, {1, 1}, {(textsLeft - textsRight) / 2, 0.0f},
                          {-textsLeft - textsRight, 0.0f});
  Label(Box("titleText", texts, {0, 0.5f}, {1, 0.5f}, {0.0f, h * 0.17f}, {0.0f, h * 0.36f}), "Test Ad", h * 0.26f,
        Color(0.10f, 0.11f, 0.14f), TextAnchor::MiddleLeft, true);
  Label(Box("advertiserText", texts, {0, 0.5f}, {1, 0.5f}, {0.0f, -h * 0.19f}, {0.0f, h * 0.3f}), advertiser,
        h * 0.2f, Color(0.38f, 0.40f, 0.46f), TextAnchor::MiddleLeft);

  banner->Transform().SetAsFirstSibling();  // below any full-screen ad or form the host shows
  HostRoot::KeepOnTop();
  return banner;
}

}  // namespace engine::sdk
