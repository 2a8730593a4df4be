#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/InfinityScrollRect.h"
#include "app/widgets/ScrollRectWithEvents.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "WidgetFixture.h"

using namespace engine;

namespace {

// A 300 x 100 view at x 100..400 (or 100 x 300 at y 500..800) whose content lays out five
// children with spacing 10, starting at the view's start edge. The test
// moves the content itself; the scroll view reports each change from its LateUpdate.
class EndlessStrip : public widgettest::WidgetFixture {
 protected:
  void Build(float childWidth, bool horizontal = true, bool vertical = false) {
    view = Box("view", root, {100, 500, horizontal ? 300.0f : 100.0f, horizontal ? 100.0f : 300.0f});
    content = GameObject::Create("content", view);
    auto& t = content->Transform();
    if (horizontal || !vertical) {
      t.anchorMin = t.anchorMax = {0, 0.5f};
      group = content->AddComponent<ui::HorizontalLayoutGroup>();
    } else {
      t.anchorMin = t.anchorMax = {0.5f, 1};
      group = content->AddComponent<ui::VerticalLayoutGroup>();
    }
    t.sizeDelta = horizontal ? Vec2{540, 100} : Vec2{100, 540};
    // Overlapping the view's start edge by 2 units: an edge exactly on the view's is a gap or not
    // by the rounding of the layout's arithmetic.
    t.anchoredPosition = horizontal || !vertical ? Vec2{-2, 0} : Vec2{0, 2};
    group->spacing = 10;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    for (int i = 0; i < 5; ++i) {
      auto* child = GameObject::Create("c" + std::to_string(i), content);
      child->Transform().sizeDelta = horizontal ? Vec2{childWidth, 100} : Vec2{100, childWidth};
    }
    scroll = view->AddComponent<app::ScrollRectWithEvents>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    scroll->inertia = false;
    scroll->movementType = ui::MovementType::Unrestricted;
    strip = view->AddComponent<app::InfinityScrollRect>();
    pump.Frame();
  }

  std::string Order() const {
    std::string s;
    for (GameObject* c : content->Children()) s += c->Name().substr(1);
    return s;
  }
  float Left(const std::string& name) const { return content->FindChild(name)->Transform().WorldRect().x; }
  float Top(const std::string& name) const { return content->FindChild(name)->Transform().WorldRect().yMax(); }
  void ScrollTo(Vec2 p) {
    content->Transform().anchoredPosition = p;
    pump.Frame();
  }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
  app::ScrollRectWithEvents* scroll = nullptr;
  app::InfinityScrollRect* strip = nullptr;
};

TEST_F(EndlessStrip, AGapAtEitherEndIsFilledFromTheOtherAndTheRestStaysPut) {
  struct Case {
    float width;
    float scrollX;
    std::string order;
    int padding;
    std::string moved;
    float shift;  // of the others: the fraction of (spacing + width) the padding drops
  } cases[] = {
      {100.0f, 5.0f, "40123", -110, "c4", 0.0f},   // gap at the left
      {100.0f, -250.0f, "12340", 110, "c0", 0.0f},  // gap at the right
      {100.7f, 5.0f, "40123", -110, "c4", 0.7f},
      {100.7f, -260.0f, "12340", 110, "c0", -0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " " << c.scrollX);
    Build(c.width);
    ASSERT_EQ(Order(), "01234") << "nothing moves while the view is covered";
    EXPECT_EQ(content->Transform().pivot, (Vec2{0, 0.5f}));
    std::vector<float> before;
    content->Transform().anchoredPosition.x = c.scrollX;
    for (int i = 0; i < 5; ++i) before.push_back(Left("c" + std::to_string(i)));
    pump.Frame();
    EXPECT_EQ(Order(), c.order) << c.width << " " << c.scrollX;
    EXPECT_EQ(group->padding.left, c.padding);
    for (int i = 0; i < 5; ++i) {
      std::string name = "c" + std::to_string(i);
      if (name == c.moved) continue;
      EXPECT_NEAR(Left(name), before[static_cast<size_t>(i)] + c.shift, 1e-3f) << name;
    }
    GameObject::Destroy(view);
    pump.Frame();
  }
}

TEST_F(EndlessStrip, OneChildMovesPerPositionChangeHoweverWideTheGap) {
  Build(100);
  ScrollTo({250, 0});
  EXPECT_EQ(Order(), "40123");
  pump.Frames(3);  // no further change of position: no further move
  EXPECT_EQ(Order(), "40123");
  EXPECT_EQ(group->padding.left, -110);
  ScrollTo({251, 0});
  EXPECT_EQ(Order(), "34012");
  EXPECT_EQ(group->padding.left, -220);
  EXPECT_FLOAT_EQ(Left("c3"), 100 + 251 - 220);
  // Travelling on keeps wrapping: the padding grows without bound.
  for (int i = 0; i < 6; ++i) ScrollTo({252.0f + 110.0f * static_cast<float>(i), 0});
  EXPECT_EQ(group->padding.left, -880);
  EXPECT_LE(Left(content->Children().front()->Name()), 100.0f);
}

TEST_F(EndlessStrip, AVerticalStripWrapsAtTheTopAndCorrectsTheTopPadding) {
  Build(100, false, true);
  EXPECT_EQ(content->Transform().pivot, (Vec2{0.5f, 1}));
  ASSERT_EQ(Order(), "01234");
  ScrollTo({0, -5});  // the first row's top 5 below the view's top at 800
  EXPECT_EQ(Order(), "40123");
  EXPECT_EQ(group->padding.top, -110);
  EXPECT_FLOAT_EQ(Top("c0"), 795);
  EXPECT_FLOAT_EQ(Top("c4"), 905);
  ScrollTo({0, 250});  // the bottom opens
  EXPECT_EQ(Order(), "01234");
  EXPECT_EQ(group->padding.top, 0);
}

TEST_F(EndlessStrip, AViewThatScrollsNeitherWayGetsNoMover) {
  Build(100, false, false);
  EXPECT_EQ(strip->Mover(), nullptr);
  ScrollTo({40, 0});
  EXPECT_EQ(Order(), "01234");
  EXPECT_EQ(group->padding.left, 0);
}

TEST_F(EndlessStrip, ItemsTakeTheChildPivotAndJoinTheContent) {
  auto* view2 = Box("view2", root, {100, 100, 300, 100});
  auto* content2 = GameObject::Create("content", view2);
  content2->AddComponent<ui::HorizontalLayoutGroup>();
  GameObject::Create("a", content2);
  GameObject::Create("b", content2);
  auto* loose = Box("loose", root, {0, 0, 50, 50});
  auto* sr = view2->AddComponent<app::ScrollRectWithEvents>();
  sr->content = content2;
  auto* endless = view2->AddComponent<app::InfinityScrollRect>();
  endless->InititalizeOnStart = true;
  endless->_childsPivot = {0, 1};
  pump.Frame();
  for (GameObject* c : content2->Children()) EXPECT_EQ(c->Transform().pivot, (Vec2{0, 1})) << c->Name();
  endless->AddItems({&loose->Transform()});
  ASSERT_EQ(content2->Children().size(), 3u);
  EXPECT_EQ(content2->Children().back(), loose);
  EXPECT_EQ(loose->Transform().pivot, (Vec2{0, 1}));
}

}  // namespace
