#include <gtest/gtest.h>

#include "engine/text/FontCache.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Layout : public uitest::UiFixture {
 protected:
  // The child's rect in its parent's space with the origin at the parent's top-left corner, y down:
  // what a layout of rows reads naturally as.
  static Rect FromTopLeft(GameObject* child) {
    Vec2 corners[4];
    child->Transform().GetWorldCorners(corners);
    GameObject* parent = child->Parent();
    Vec2 pc[4];
    parent->Transform().GetWorldCorners(pc);
    return {corners[1].x - pc[1].x, pc[1].y - corners[1].y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
  }

  template <class Group>
  Group* MakeGroup(Rect r, int children, Vec2 childSize) {
    panel = Box("panel", root, r);
    auto* g = panel->AddComponent<Group>();
    for (int i = 0; i < children; ++i) kids.push_back(Box("child" + std::to_string(i), panel, {0, 0, childSize.x, childSize.y}));
    return g;
  }

  GameObject* panel = nullptr;
  std::vector<GameObject*> kids;
};

TEST_F(Layout, VerticalGroupPlacesChildrenWithPaddingAndSpacing) {
  auto* g = MakeGroup<VerticalLayoutGroup>({0, 0, 300, 400}, 3, {100, 50});
  g->padding = {10, 20, 30, 40};
  g->spacing = 5;
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  EXPECT_EQ(FromTopLeft(kids[0]), Rect(10, 30, 100, 50));
  EXPECT_EQ(FromTopLeft(kids[1]), Rect(10, 85, 100, 50));
  EXPECT_EQ(FromTopLeft(kids[2]), Rect(10, 140, 100, 50));
  EXPECT_FLOAT_EQ(g->PreferredHeight(), 30 + 3 * 50 + 2 * 5 + 40);
  EXPECT_FLOAT_EQ(g->PreferredWidth(), 10 + 100 + 20);
}

TEST_F(Layout, ChildAlignmentPlacesTheBlockInTheInnerArea) {
  struct Case {
    TextAnchor alignment;
    Rect first;
  };
  // Inner area: 270 x 330 starting at (10, 30); the block is 100 x 160.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {10, 30, 100, 50}},
      {TextAnchor::MiddleCenter, {10 + 85, 30 + 85, 100, 50}},
      {TextAnchor::LowerRight, {10 + 170, 30 + 170, 100, 50}},
  };
  for (const Case& c : cases) {
    kids.clear();
    auto* g = MakeGroup<VerticalLayoutGroup>({0, 0, 300, 400}, 3, {100, 50});
    g->padding = {10, 20, 30, 40};
    g->spacing = 5;
    g->childAlignment = c.alignment;
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
    EXPECT_EQ(FromTopLeft(kids[0]), c.first) << static_cast<int>(c.alignment);
    GameObject::Destroy(panel);
    pump.Frame();
  }
}

TEST_F(Layout, HorizontalGroupSharesSpaceByPreferredAndFlexibleSizes) {
  auto* g = MakeGroup<HorizontalLayoutGroup>({0, 0, 500, 100}, 3, {10, 10});
  g->padding = {10, 10, 0, 0};
  g->spacing = 20;
  g->childForceExpandWidth = false;
  auto* fixed = kids[0]->AddComponent<LayoutElement>();
  fixed->preferredWidth = 100;
  auto* grow = kids[1]->AddComponent<LayoutElement>();
  grow->preferredWidth = 50;
  grow->flexibleWidth = 1;
  auto* ignored = kids[2]->AddComponent<LayoutElement>();
  ignored->ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  // 480 inner - 100 - 50 - 20 spacing = 310 surplus, all to the flexible child.
  EXPECT_EQ(FromTopLeft(kids[0]), Rect(10, 0, 100, 100));
  EXPECT_EQ(FromTopLeft(kids[1]), Rect(130, 0, 360, 100));
  EXPECT_EQ(FromTopLeft(kids[2]).width, 10);  // left alone

  // Force-expand makes every child flexible: equal shares of the surplus.
  ignored->ignoreLayout = false;
  g->childForceExpandWidth = true;
  fixed->preferredWidth = grow->preferredWidth = 100;
  grow->flexibleWidth = -1;
  auto* third = ignored;
  third->preferredWidth = 100;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  // 480 - 300 - 40 = 140 surplus, 46.67 each.
  EXPECT_NEAR(FromTopLeft(kids[0]).width, 146.667f, 1e-3f);
  EXPECT_NEAR(FromTopLeft(kids[2]).x, 10 + 2 * (146.667f + 20), 1e-2f);

  // Reversed: the last child comes first.
  g->reverseArrangement = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  EXPECT_NEAR(FromTopLeft(kids[2]).x, 10, 1e-3f);
}

TEST_F(Layout, SqueezedChildrenShrinkFromPreferredTowardsMin) {
  auto* g = MakeGroup<HorizontalLayoutGroup>({0, 0, 250, 100}, 2, {10, 10});
  g->childForceExpandWidth = false;
  for (GameObject* k : kids) {
    auto* e = k->AddComponent<LayoutElement>();
    e->minWidth = 100;
    e->preferredWidth = 200;
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  EXPECT_FLOAT_EQ(FromTopLeft(kids[0]).width, 125);
  EXPECT_FLOAT_EQ(FromTopLeft(kids[1]).x, 125);
}

TEST_F(Layout, InactiveChildrenTakeNoSpaceAndLayoutFollowsWithinTheFrame) {
  auto* g = MakeGroup<VerticalLayoutGroup>({0, 0, 300, 400}, 3, {100, 50});
  g->spacing = 10;
  g->childControlHeight = false;
  g->childForceExpandHeight = false;
  pump.Frame();
  EXPECT_FLOAT_EQ(FromTopLeft(kids[2]).y, 120);
  kids[1]->SetActive(false);
  pump.Frame();
  EXPECT_FLOAT_EQ(FromTopLeft(kids[2]).y, 60);
  g->padding.top = 7;  // a plain field change is picked up as well
  GameObject* late = Box("late", panel, {0, 0, 100, 50});
  late->Transform().SetAsFirstSibling();
  pump.Frame();
  EXPECT_FLOAT_EQ(FromTopLeft(late).y, 7);
  EXPECT_FLOAT_EQ(FromTopLeft(kids[0]).y, 67);
}

TEST_F(Layout, ContentSizeFitterGrowsAColumnToItsChildren) {
  auto* g = MakeGroup<VerticalLayoutGroup>({0, 0, 300, 10}, 4, {100, 50});
  g->padding = {0, 0, 15, 5};
  g->spacing = 10;
  g->childControlHeight = false;
  g->childForceExpandHeight = false;
  auto* fitter = panel->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  EXPECT_FLOAT_EQ(panel->Transform().rect().height, 15 + 4 * 50 + 3 * 10 + 5);
  EXPECT_FLOAT_EQ(panel->Transform().rect().width, 300);  // unconstrained axis untouched
  EXPECT_FLOAT_EQ(FromTopLeft(kids[3]).y, 15 + 3 * 60);
}

TEST_F(Layout, WrappedTextsGetTheirPreferredHeightsInAColumn) {
  auto* g = MakeGroup<VerticalLayoutGroup>({0, 0, 300, 10}, 0, {0, 0});
  g->childForceExpandHeight = false;
  auto* fitter = panel->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  Text* texts[2];
  const char* strings[2] = {"One line", "A longer text that certainly needs more than one line at this width"};
  for (int i = 0; i < 2; ++i) {
    GameObject* o = Box("text" + std::to_string(i), panel, {0, 0, 10, 10});
    texts[i] = o->AddComponent<Text>();
    texts[i]->fontPath = uitest::kFont;
    texts[i]->fontSize = 30;
    texts[i]->SetText(strings[i]);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel->Transform());
  float h0 = texts[0]->GetPreferredHeight(300);
  float h1 = texts[1]->GetPreferredHeight(300);
  EXPECT_GT(h1, 2 * h0);  // wrapped at the width the group gave it
  EXPECT_FLOAT_EQ(texts[1]->rectTransform().rect().width, 300);
  EXPECT_FLOAT_EQ(texts[1]->rectTransform().rect().height, h1);
  EXPECT_FLOAT_EQ(panel->Transform().rect().height, h0 + h1);

  texts[0]->SetText("Now this one is the long text that wraps over several lines here");
  pump.Frame();
  EXPECT_GT(panel->Transform().rect().height, 2 * h0 + h1);
}

TEST_F(Layout, AspectRatioFitterModes) {
  struct Case {
    AspectMode mode;
    Vec2 size;
  };
  // Parent 400 x 200, own start size 100 x 80, ratio 2:1... then 1:2 for the parent modes.
  const Case cases[] = {
      {AspectMode::WidthControlsHeight, {100, 50}},
      {AspectMode::HeightControlsWidth, {160, 80}},
  };
  GameObject* parent = Box("parent", root, {0, 0, 400, 200});
  for (const Case& c : cases) {
    GameObject* o = Box("fitted", parent, {0, 0, 100, 80});
    auto* f = o->AddComponent<AspectRatioFitter>();
    f->SetAspectRatio(2);
    f->SetAspectMode(c.mode);
    EXPECT_EQ(o->Transform().rect().size(), c.size) << static_cast<int>(c.mode);
    GameObject::Destroy(o);
  }
  GameObject* o = Box("fitted", parent, {0, 0, 100, 80});
  o->Transform().pivot = {0.5f, 0.5f};
  auto* f = o->AddComponent<AspectRatioFitter>();
  f->SetAspectRatio(0.5f);
  f->SetAspectMode(AspectMode::FitInParent);
  EXPECT_EQ(o->Transform().rect().size(), Vec2(100, 200));
  EXPECT_EQ(o->Transform().WorldPosition(), Vec2(200, 100));
  f->SetAspectMode(AspectMode::EnvelopeParent);
  EXPECT_EQ(o->Transform().rect().size(), Vec2(400, 800));
  // It follows the parent's size on the next frame.
  parent->Transform().sizeDelta = {100, 100};
  pump.Frame();
  EXPECT_EQ(o->Transform().rect().size(), Vec2(100, 200));
}

}  // namespace
