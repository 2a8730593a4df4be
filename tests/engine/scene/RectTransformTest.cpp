#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTol) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, kTol) << what << " y";
}

// A 1000x500 root canvas whose rect spans (0,0)-(1000,500) in world space.
GameObject* MakeCanvas() {
  auto* canvas = GameObject::Create("RootCanvas");
  RectTransform& t = canvas->Transform();
  t.sizeDelta = {1000, 500};
  t.pivot = {0, 0};
  return canvas;
}

struct Corners {
  Vec2 c[4];
};

Corners WorldCorners(const RectTransform& t) {
  Corners out;
  t.GetWorldCorners(out.c);
  return out;
}

void ExpectSameCorners(const Corners& a, const Corners& b, const std::string& what) {
  for (int i = 0; i < 4; ++i) ExpectNear(a.c[i], b.c[i], what + " corner " + std::to_string(i));
}

struct Layout {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 scale;
  Vec2 bottomLeft, topRight;  // expected world corners
};

}  // namespace

TEST(RectTransform, WorldCornersFollowAnchorsPivotSizeAndScale) {
  const Layout cases[] = {
      {"centred default", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {1, 1}, {450, 200}, {550, 300}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1}, {10, 20}, {110, 70}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {890, 440}, {990, 490}},
      {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {1000, 500}},
      {"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {1, 1}, {10, 20}, {990, 480}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {1, 1}, {0, 420}, {1000, 500}},
      {"stretch, left pivot, offset", {0, 0}, {1, 1}, {0, 0}, {50, 0}, {-100, 0}, {1, 1}, {50, 0}, {950, 500}},
      {"middle half", {.25f, .25f}, {.75f, .75f}, {.5f, .5f}, {0, 0}, {0, 0}, {1, 1}, {250, 125}, {750, 375}},
      {"anchor off the pivot", {0, 0}, {1, 0}, {.25f, 0}, {0, 10}, {0, 40}, {1, 1}, {0, 10}, {1000, 50}},
      {"scaled around the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {2, 2}, {400, 150}, {600, 350}},
      {"scaled around a corner pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}, {2, .5f}, {500, 250}, {700, 300}},
  };
  FramePump pump;
  auto* canvas = MakeCanvas();
  for (const Layout& c : cases) {
    auto* o = GameObject::Create(c.name, canvas);
    RectTransform& t = o->Transform();
    t.anchorMin = c.anchorMin;
    t.anchorMax = c.anchorMax;
    t.pivot = c.pivot;
    t.anchoredPosition = c.anchoredPosition;
    t.sizeDelta = c.sizeDelta;
    t.localScale = c.scale;
    Corners w = WorldCorners(t);
    ExpectNear(w.c[0], c.bottomLeft, std::string(c.name) + " bottom-left");
    ExpectNear(w.c[1], {c.bottomLeft.x, c.topRight.y}, std::string(c.name) + " top-left");
    ExpectNear(w.c[2], c.topRight, std::string(c.name) + " top-right");
    ExpectNear(w.c[3], {c.topRight.x, c.bottomLeft.y}, std::string(c.name) + " bottom-right");
  }
}

TEST(RectTransform, RectIsRelativeToThePivotAndNestedStretchFollowsTheParent) {
  FramePump pump;
  auto* canvas = MakeCanvas();
  auto* panel = GameObject::Create("Panel", canvas);
  RectTransform& p = panel->Transform();
  p.anchorMin = p.anchorMax = {0, 0};
  p.pivot = {0.25f, 0.75f};
  p.anchoredPosition = {300, 200};
  p.sizeDelta = {200, 100};
  Rect r = p.rect();
  EXPECT_FLOAT_EQ(r.x, -50);
  EXPECT_FLOAT_EQ(r.y, -75);
  EXPECT_FLOAT_EQ(r.width, 200);
  EXPECT_FLOAT_EQ(r.height, 100);

  auto* inner = GameObject::Create("Inner", panel);
  RectTransform& i = inner->Transform();
  i.anchorMin = {0, 0};
  i.anchorMax = {1, 1};
  i.sizeDelta = {-20, -20};
  Corners w = WorldCorners(i);
  ExpectNear(w.c[0], {260, 135}, "inner bottom-left");
  ExpectNear(w.c[2], {440, 215}, "inner top-right");
  ExpectNear(i.WorldPosition(), {350, 175}, "inner pivot");

  // Resizing the parent carries the stretched child along.
  p.sizeDelta = {400, 100};
  EXPECT_FLOAT_EQ(i.rect().width, 380);
}

TEST(RectTransform, RotationTurnsTheCornersAroundThePivotInOrder) {
  FramePump pump;
  auto* canvas = MakeCanvas();
  auto* o = GameObject::Create("Turned", canvas);
  RectTransform& t = o->Transform();
  t.sizeDelta = {100, 50};
  t.localRotationZ = 90;
  Corners w = WorldCorners(t);
  // Local bottom-left (-50,-25) turns a quarter counter-clockwise to (25,-50) around (500,250).
  ExpectNear(w.c[0], {525, 200}, "bottom-left");
  ExpectNear(w.c[1], {475, 200}, "top-left");
  ExpectNear(w.c[2], {475, 300}, "top-right");
  ExpectNear(w.c[3], {525, 300}, "bottom-right");
  Vec2 local{30, -10};
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(local)), local, "round trip");
  ExpectNear(t.TransformPoint({0, 0}), {500, 250}, "pivot");
}

TEST(RectTransform, SetParentKeepingWorldPositionKeepsTheCorners) {
  struct Target {
    const char* name;
    Vec2 position, scale;
    float rotation;
  };
  const Target targets[] = {
      {"plain", {-200, 50}, {1, 1}, 0},
      {"scaled", {120, -30}, {2, 2}, 0},
      {"turned and scaled", {10, 10}, {0.5f, 0.5f}, 30},
  };
  for (const Target& target : targets) {
    FramePump pump;
    auto* canvas = MakeCanvas();
    auto* from = GameObject::Create("From", canvas);
    from->Transform().anchoredPosition = {100, 100};
    from->Transform().sizeDelta = {200, 200};
    auto* to = GameObject::Create("To", canvas);
    to->Transform().anchoredPosition = target.position;
    to->Transform().localScale = target.scale;
    to->Transform().localRotationZ = target.rotation;
    to->Transform().sizeDelta = {300, 100};

    auto* moving = GameObject::Create("Moving", from);
    RectTransform& t = moving->Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {-40, -60};
    t.anchoredPosition = {5, -5};
    Corners before = WorldCorners(t);
    t.SetParent(to, true);
    EXPECT_EQ(moving->Parent(), to);
    ExpectSameCorners(WorldCorners(t), before, target.name);

    // And out to the roots.
    t.SetParent(nullptr, true);
    ExpectSameCorners(WorldCorners(t), before, std::string(target.name) + " as root");
  }
}

TEST(RectTransform, SetParentWithoutKeepingKeepsTheLocalValues) {
  FramePump pump;
  auto* canvas = MakeCanvas();
  auto* a = GameObject::Create("A", canvas);
  auto* b = GameObject::Create("B", canvas);
  b->Transform().anchoredPosition = {200, 0};
  auto* o = GameObject::Create("O", a);
  o->Transform().anchoredPosition = {7, 8};
  o->Transform().sizeDelta = {30, 40};
  Vec2 before = o->Transform().WorldPosition();
  o->Transform().SetParent(b, false);
  EXPECT_EQ(o->Transform().anchoredPosition, (Vec2{7, 8}));
  EXPECT_EQ(o->Transform().sizeDelta, (Vec2{30, 40}));
  ExpectNear(o->Transform().WorldPosition(), before + Vec2{200, 0}, "moved with the new parent");
}

TEST(RectTransform, SetParentRejectsCycles) {
  FramePump pump;
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a);
  EXPECT_THROW(a->Transform().SetParent(b), std::invalid_argument);
  EXPECT_THROW(a->Transform().SetParent(a), std::invalid_argument);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(Scene::Main().Roots(), std::vector<GameObject*>{a});
}

TEST(RectTransform, SetSizeWithCurrentAnchorsSetsTheRectSizeOnOneAxis) {
  FramePump pump;
  auto* canvas = MakeCanvas();
  auto* stretched = GameObject::Create("S", canvas);
  RectTransform& s = stretched->Transform();
  s.StretchToParent();
  s.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(s.rect().width, 300);
  EXPECT_FLOAT_EQ(s.sizeDelta.x, -700);
  EXPECT_FLOAT_EQ(s.rect().height, 500);  // the other axis is untouched

  auto* fixed = GameObject::Create("F", canvas);
  RectTransform& f = fixed->Transform();
  f.anchorMin = {0, 0.2f};
  f.anchorMax = {0, 0.6f};
  f.SetSizeWithCurrentAnchors(Axis::Vertical, 150);
  EXPECT_FLOAT_EQ(f.rect().height, 150);
  EXPECT_FLOAT_EQ(f.sizeDelta.y, -50);
  EXPECT_FLOAT_EQ(f.sizeDelta.x, 100);

  canvas->Transform().SetSizeWithCurrentAnchors(Axis::Horizontal, 720);
  EXPECT_FLOAT_EQ(canvas->Transform().rect().width, 720);
}

TEST(RectTransform, WorldPositionSetsThePivotAnywhereInTheTree) {
  FramePump pump;
  auto* canvas = MakeCanvas();
  auto* parent = GameObject::Create("P", canvas);
  parent->Transform().localScale = {2, 2};
  parent->Transform().localRotationZ = 45;
  auto* o = GameObject::Create("O", parent);
  o->Transform().anchorMin = {0, 1};
  o->Transform().anchorMax = {0, 1};
  o->Transform().SetWorldPosition({123, 45});
  ExpectNear(o->Transform().WorldPosition(), {123, 45}, "pivot");
}

TEST(RectTransform, SiblingIndexMovesWithinTheParentAndAmongRoots) {
  FramePump pump;
  auto* p = GameObject::Create("P");
  auto* a = GameObject::Create("A", p);
  auto* b = GameObject::Create("B", p);
  auto* c = GameObject::Create("C", p);
  EXPECT_EQ(c->Transform().GetSiblingIndex(), 2);
  c->Transform().SetSiblingIndex(0);
  EXPECT_EQ(p->Children(), (std::vector<GameObject*>{c, a, b}));
  c->Transform().SetAsLastSibling();
  EXPECT_EQ(p->Children(), (std::vector<GameObject*>{a, b, c}));
  a->Transform().SetSiblingIndex(99);  // clamped
  EXPECT_EQ(p->Children(), (std::vector<GameObject*>{b, c, a}));
  EXPECT_EQ(p->Transform().GetChild(0), &b->Transform());
  EXPECT_EQ(p->Transform().childCount(), 3);
  EXPECT_THROW(p->Transform().GetChild(3), std::out_of_range);

  auto* q = GameObject::Create("Q");
  q->Transform().SetAsFirstSibling();
  EXPECT_EQ(Scene::Main().Roots(), (std::vector<GameObject*>{q, p}));
}
