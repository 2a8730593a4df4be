/*
 * Derives sizes, positions and world maps of rects by recursing up the parent chain, and edits the
 * hierarchy those rects live in. Sizes come first, then the anchor point within the parent's rect,
 * then the local map, then the product of maps up to the root. The world-space setters run this
 * backwards: they bring the wanted value into the parent's terms and store what remains in the
 * plain fields. Moves between parents hand ownership through the GameObjects or the main scene,
 * and notify once the lists are updated.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Each axis has its own factor, and pivots or anchors outside 0 to 1 extrapolate rather than stop
// at the edge.
Vec2 LerpUnclampedPerAxis(Vec2 a, Vec2 b, Vec2 t) { return {LerpUnclamped(a.x, b.x, t.x), LerpUnclamped(a.y, b.y, t.y)}; }

float& AxisOf(Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
float AxisOf(const Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

}  // namespace

RectTransform* RectTransform::parent() const {
  GameObject* p = _owner->Parent();
  return p ? &p->Transform() : nullptr;
}

int RectTransform::childCount() const { return static_cast<int>(_owner->Children().size()); }

RectTransform* RectTransform::GetChild(int index) const {
  const auto& children = _owner->Children();
  // The negative test has to come before the cast to size_t below, which would turn -1 into a huge
  // index.
  if (index < 0 || index >= static_cast<int>(children.size()))
    throw std::out_of_range("RectTransform::GetChild: index " + std::to_string(index) + " of " +
                            std::to_string(children.size()) + " children");
  return &children[static_cast<size_t>(index)]->Transform();
}

// Pivot, scale and rotation are left as they are. The pivot does not matter for the fit, because
// the anchor reference moves along with it.
void RectTransform::StretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {0.0f, 0.0f};
}

Vec2 RectTransform::ParentSize() const {
  const RectTransform* p = parent();
  return p ? p->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
  const RectTransform* p = parent();
  if (!p) return sizeDelta;
  // With a parent 800 wide, anchors 0 and 1 and a sizeDelta of -40, the width is 760. When both
  // anchors coincide the first term is zero and sizeDelta is the size itself.
  return Vec2::Scale(p->Size(), anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  Vec2 s = Size();
  // Puts the local origin at the pivot: width 100 with pivot 0.5 spans -50 to 50.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = parent();
  if (!p) return {};
  Rect pr = p->rect();
  // This rect's pivot picks the point between its anchors. For a parent 200 wide with pivot 0.5,
  // anchors 0.25 and 0.75 and an own pivot of 0, the anchor is 0.25 and the result is -100 + 50 =
  // -50.
  Vec2 anchor = LerpUnclampedPerAxis(anchorMin, anchorMax, pivot);
  return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

Affine2 RectTransform::LocalToParent() const {
  return Affine2::TRS(AnchorReference() + anchoredPosition, localRotationZ, localScale);
}

Affine2 RectTransform::LocalToWorld() const {
  const RectTransform* p = parent();
  // The parent's map stands on the left because it must apply after the local one.
  return p ? p->LocalToWorld() * LocalToParent() : LocalToParent();
}

// A zero scale on this rect or any ancestor makes the map degenerate, and every world point then
// converts to (0, 0).
Affine2 RectTransform::WorldToLocal() const { return LocalToWorld().Inverse(); }

// Corners are relative to this rect's own pivot, before its position, rotation or scale.
// GetWorldCorners relies on this and on the order.
void RectTransform::GetLocalCorners(Vec2 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin()};
  out[1] = {r.xMin(), r.yMax()};
  out[2] = {r.xMax(), r.yMax()};
  out[3] = {r.xMax(), r.yMin()};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  GetLocalCorners(out);
  Affine2 m = LocalToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  // Starts from a real corner, not zero, so the bounds do not stretch to the origin. Rotation
  // enlarges them: a 100 by 100 square turned 45 degrees gives about 141 by 141.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// The translation is where the local origin lands, so this is the pivot's position, not the centre
// of the rect.
Vec2 RectTransform::WorldPosition() const {
  Affine2 m = LocalToWorld();
  return {m.tx, m.ty};
}

void RectTransform::SetWorldPosition(Vec2 world) {
  const RectTransform* p = parent();
  Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
  // Inverts LocalToParent's translation: a target of 30 in the parent's space with an anchor
  // reference of -50 needs an anchoredPosition of 80.
  anchoredPosition = inParent - AnchorReference();
}

Vec2 RectTransform::LossyScale() const {
  Vec2 s = localScale;
  for (const RectTransform* p = parent(); p; p = p->parent()) s = Vec2::Scale(s, p->localScale);
  return s;
}

// A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
float RectTransform::WorldRotationZ() const {
  float r = localRotationZ;
  for (const RectTransform* p = parent(); p; p = p->parent()) r += p->localRotationZ;
  return r;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (!parent()) {
    AxisOf(sizeDelta, axis) = size;
    return;
  }
  const Vec2 parentSize = ParentSize();
  // Solves the formula in Size() for sizeDelta: for a size of 300 in a parent 800 wide with
  // anchors 0 and 1, it stores -500.
  AxisOf(sizeDelta, axis) = size - AxisOf(parentSize, axis) * (AxisOf(anchorMax, axis) - AxisOf(anchorMin, axis));
}

Vec2 RectTransform::TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }

Vec2 RectTransform::InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

void RectTransform::SetParent(GameObject* newParent, bool worldPositionStays) {
  GameObject& self = *_owner;
  GameObject* oldParent = self.Parent();
  if (newParent == oldParent) return;
  // Climbing from the new parent finds a cycle before anything has changed, so the throw leaves
  // the hierarchy as it was.
  for (GameObject* p = newParent; p; p = p->Parent())
    if (p == &self) throw std::invalid_argument("SetParent: \"" + self.Name() + "\" cannot go under itself or its own child");

  // These must be read before the move, since they all depend on the old parent chain.
  Vec2 worldPosition = WorldPosition();
  float worldRotation = WorldRotationZ();
  Vec2 worldScale = LossyScale();
  Vec2 size = Size();

  Scene& scene = Scene::Main();
  // `moving` is the sole owner between the two lists. The object is then added at the end, as the
  // last sibling.
  std::unique_ptr<GameObject> moving = oldParent ? oldParent->ExtractChild(&self) : scene.ExtractRoot(&self);
  if (newParent) newParent->InsertChild(std::move(moving), newParent->Children().size());
  else scene.AddRoot(std::move(moving), scene.Roots().size());

  // Otherwise the local fields stay untouched and the rect takes its place relative to the new
  // parent.
  if (worldPositionStays) {
    const RectTransform* p = parent();
    float parentRotation = p ? p->WorldRotationZ() : 0.0f;
    Vec2 parentScale = p ? p->LossyScale() : Vec2::One();
    localRotationZ = worldRotation - parentRotation;
    // World scale 2 under a parent scale of 4 becomes 0.5. A zero parent scale cannot be divided
    // out, so that axis keeps its local scale.
    if (parentScale.x != 0.0f) localScale.x = worldScale.x / parentScale.x;
    if (parentScale.y != 0.0f) localScale.y = worldScale.y / parentScale.y;
    if (p) sizeDelta = size - Vec2::Scale(p->Size(), anchorMax - anchorMin);
    else sizeDelta = size;
    SetWorldPosition(worldPosition);
  }

  // Taken beforehand so it can still be read if the object is freed during RefreshActive; `self`
  // must not be touched once it reads false.
  auto alive = self.AliveFlag();
  self.RefreshActive(newParent ? newParent->ActiveInHierarchy() : true);
  if (!*alive) return;
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (newParent) newParent->NotifyChildrenChanged();
  self.NotifyParentChanged();
}

// Returns the live list, not a copy, so edits reorder the actual siblings. It holds raw pointers,
// so reordering moves no ownership.
std::vector<GameObject*>& RectTransform::Siblings() const {
  GameObject* p = _owner->Parent();
  return p ? p->_children : Scene::Main()._roots;
}

int RectTransform::GetSiblingIndex() const {
  auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), _owner);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void RectTransform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  int current = GetSiblingIndex();
  if (current < 0) return;
  int last = static_cast<int>(siblings.size()) - 1;
  // Out-of-range positions go to the nearest end. The owner was found in the list, so `last` is at
  // least 0, as std::clamp needs.
  index = std::clamp(index, 0, last);
  if (index == current) return;
  // `index` is the final position, counted after removal: moving A to 2 in A, B, C, D gives B, C,
  // D and then B, C, A, D.
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, _owner);
  if (GameObject* p = _owner->Parent()) p->NotifyChildrenChanged();
}

void RectTransform::SetAsFirstSibling() { SetSiblingIndex(0); }

void RectTransform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

}  // namespace engine
