/*
 * Draws an outline around the button that has the keyboard focus. Install builds a full-size ring
 * object with the outline as its child, and LateUpdate then places, sizes and rounds that child
 * each frame. The component sits on the ring, not on the outline, so it keeps running while the
 * outline is inactive.
 */
#include "engine/host/HostFocusRing.h"

#include <algorithm>

#include "engine/ui/HostRoot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void HostFocusRing::Install() {
  GameObject* host = HostRoot::Create();
  if (host->FindChild(kName)) return;
  GameObject* ring = GameObject::Create(kName, host);
  ring->Transform().StretchToParent();
  GameObject* outline = GameObject::Create(kOutlineName, ring);
  RectTransform& t = outline->Transform();
  // With anchors and pivot at the bottom-left corner, anchoredPosition is the outline's lower-left
  // corner in canvas units.
  t.anchorMin = t.anchorMax = t.pivot = Vec2(0.0f, 0.0f);
  auto* image = outline->AddComponent<ui::Image>();
  // Zero alpha leaves the middle clear, so only the outline covers the button.
  image->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  image->outlineWidth = 8.0f;
  image->outlineColor = Color(0.15f, 0.55f, 1.0f, 1.0f);
  image->cornerRadius = kDefaultRadius;
  image->raycastTarget = false;
  outline->SetActive(false);
  // LateUpdate uses _outline without a null check, so it has to be set here, right after the
  // component is added.
  ring->AddComponent<HostFocusRing>()->_outline = outline;
}

void HostFocusRing::LateUpdate() {
  GameObject* focused = ui::KeyboardNavigation::Main().Focused();
  bool show = focused && ui::KeyboardNavigation::IsReachable(*focused);
  if (_outline->ActiveSelf() != show) _outline->SetActive(show);
  if (!show) return;
  auto* canvas = gameObject().Parent() ? gameObject().Parent()->GetComponent<ui::Canvas>() : nullptr;
  // Screen pixels divided by this give canvas units. At scale 2, a button at x = 100 and 200 wide
  // gets an outline at 100 / 2 - 10 = 40, 200 / 2 + 20 = 120 wide.
  float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  Rect r = ui::RectTransformUtility::ScreenRect(focused->Transform());
  RectTransform& t = _outline->Transform();
  t.anchoredPosition = Vec2(r.x / scale - kMargin, r.y / scale - kMargin);
  t.sizeDelta = Vec2(r.width / scale + 2 * kMargin, r.height / scale + 2 * kMargin);
  // Rounded like the button it surrounds (a pill stays a pill), at whatever scale that one is drawn.
  float radius = kDefaultRadius;
  float localHeight = focused->Transform().rect().height;
  if (auto* shape = focused->GetComponent<ui::Image>(); shape && shape->cornerRadius > 0.0f && localHeight > 0.0f)
    radius = shape->cornerRadius * (r.height / localHeight) / scale + kMargin;
  // Half the height is the largest radius that still fits, a full pill: an outline 120 high is
  // capped at 60.
  _outline->GetComponent<ui::Image>()->cornerRadius = std::min(radius, t.sizeDelta.y * 0.5f);
  // Whatever the Host root showed since (a message box) stays under the ring.
  const auto& siblings = gameObject().Parent()->Children();
  if (siblings.back() != &gameObject()) gameObject().Transform().SetAsLastSibling();
}

}  // namespace engine
