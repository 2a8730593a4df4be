#include "engine/host/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PreferenceStore.h"

namespace engine {
namespace {

constexpr const char* kX = "Window.X";
constexpr const char* kY = "Window.Y";
constexpr const char* kWidth = "Window.Width";
constexpr const char* kHeight = "Window.Height";
// A title bar's worth of the window must be on a display for it to be reachable.
constexpr int kGrip = 48;

bool Overlaps(const WindowPlacement& w, const WindowPlacement::Area& d) {
  int left = std::max(w.x, d.x), right = std::min(w.x + w.width, d.x + d.width);
  int top = std::max(w.y, d.y), bottom = std::min(w.y + std::min(w.height, kGrip), d.y + d.height);
  return right - left >= kGrip && bottom - top > 0;
}

}  // namespace

WindowPlacement WindowPlacement::Default(const Area& usable) {
  double height = std::floor(usable.height * kShareOfHeight);
  double width = std::floor(height * kAspectWidth / kAspectHeight);
  double widest = std::floor(usable.width * kShareOfHeight);
  if (width > widest) {
    width = widest;
    height = std::floor(width * kAspectHeight / kAspectWidth);
  }
  WindowPlacement p;
  p.width = std::max(kMinWidth, static_cast<int>(width));
  p.height = std::max(kMinHeight, static_cast<int>(height));
  p.x = usable.x + (usable.width - p.width) / 2;
  p.y = usable.y + (usable.height - p.height) / 2;
  return p;
}

std::optional<WindowPlacement> WindowPlacement::Remembered(const PreferenceStore& store,
                                                           const std::vector<Area>& displays) {
  if (!store.HasKey(kX) || !store.HasKey(kY) || !store.HasKey(kWidth) || !store.HasKey(kHeight)) return std::nullopt;
  WindowPlacement p{store.GetInt(kX), store.GetInt(kY), store.GetInt(kWidth), store.GetInt(kHeight)};
  if (p.width < kMinWidth || p.height < kMinHeight || p.width > 16384 || p.height > 16384) return std::nullopt;
  // A window bigger than the display it is on (the laptop without its large screen) starts afresh.
  for (const Area& d : displays)
    if (Overlaps(p, d) && p.width <= d.width && p.height <= d.height) return p;
  return std::nullopt;
}

void WindowPlacement::Remember(PreferenceStore& store) const {
  store.SetInt(kX, x);
  store.SetInt(kY, y);
  store.SetInt(kWidth, width);
  store.SetInt(kHeight, height);
}

}  // namespace engine
