/*
 * Checks two notifiers against counted callbacks: one raises in each frame in which the last child
 * of a scroll view's content has passed the view's edge, the other raises when an object gets a
 * new parent. The tests place the content or the child by hand, pump a known number of frames and
 * compare the count. Positions have y pointing up, so a column scrolls towards its end as its y
 * grows.
 */
#include <gtest/gtest.h>

#include "app/widgets/OnTransformParentChangedNotifier.h"
#include "app/widgets/ScrollRectLastElementOnScreenChecker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "WidgetFixture.h"

using namespace engine;

namespace {

// A 300 x 300 view (y 100..400) over a column of `count` 100-unit rows hanging from its top.
class LastElementChecker : public widgettest::WidgetFixture {
 protected:
  // The two flags choose the axis the checker watches; with both off there is none to watch. The
  // scroll view is fully set up before the checker is added, so the checker never meets it half
  // configured.
  void Build(int count, bool horizontal, bool vertical) {
    view = Box("view", root, {100, 100, 300, 300});
    content = GameObject::Create("content", view);
    auto& t = content->Transform();
    // Anchored and pivoted at the top centre, the content starts at y 400 and anchoredPosition.y
    // is the distance it has been scrolled up.
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {300, 100.0f * static_cast<float>(count)};
    auto* column = content->AddComponent<ui::VerticalLayoutGroup>();
    // The rows keep the height of 100 given below; the edge positions in the tests are worked out
    // from it.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    for (int i = 0; i < count; ++i) GameObject::Create("row", content)->Transform().sizeDelta = {300, 100};
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    // Nothing may pull the content back or let it drift, so a position written by a test stays as
    // written.
    scroll->movementType = ui::MovementType::Unrestricted;
    scroll->inertia = false;
    checker = view->AddComponent<app::ScrollRectLastElementOnScreenChecker>();
    checker->LastElementOnScreenCallback.Add([this] { ++raised; });
  }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
  app::ScrollRectLastElementOnScreenChecker* checker = nullptr;
  int raised = 0;
};

TEST_F(LastElementChecker, RaisesEveryFrameWhileTheLastRowIsOnScreen) {
  Build(5, false, true);
  pump.Frame();  // the last row's top is at 0, below the view's bottom at 100
  EXPECT_EQ(raised, 0);
  content->Transform().anchoredPosition.y = 100;  // its top reaches 100: not above it yet
  pump.Frame();
  EXPECT_EQ(raised, 0);
  // The last of five rows has its top at 400 + 101 - 400 = 101, just above the view's bottom at
  // 100. The comparison is strict, and the callback comes once per frame, not once per crossing.
  content->Transform().anchoredPosition.y = 101;
  pump.Frames(3);
  EXPECT_EQ(raised, 3);
  content->Transform().anchoredPosition.y = 50;
  pump.Frames(2);
  EXPECT_EQ(raised, 3);
}

TEST_F(LastElementChecker, HorizontalViewsLookAtTheLastChildsLeftEdge) {
  view = Box("view", root, {100, 100, 300, 100});
  content = GameObject::Create("content", view);
  content->Transform().anchorMin = content->Transform().anchorMax = {0, 0.5f};
  content->Transform().pivot = {0, 0.5f};
  content->Transform().sizeDelta = {600, 100};
  // No size is set for this child, as only its left edge counts: content left 100 + offset 300 =
  // 400, and 399 after the move.
  auto* last = GameObject::Create("last", content);
  last->Transform().anchorMin = last->Transform().anchorMax = {0, 0.5f};
  last->Transform().pivot = {0, 0.5f};
  last->Transform().anchoredPosition = {300, 0};  // left edge at the view's right edge
  scroll = view->AddComponent<ui::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  checker = view->AddComponent<app::ScrollRectLastElementOnScreenChecker>();
  checker->LastElementOnScreenCallback.Add([this] { ++raised; });
  pump.Frame();
  EXPECT_EQ(raised, 0);
  last->Transform().anchoredPosition.x = 299;
  pump.Frame();
  EXPECT_EQ(raised, 1);
}

// Without a last row there is nothing left to scroll to, which counts as being at the end.
TEST_F(LastElementChecker, AnEmptyContentRaisesEveryFrame) {
  Build(0, false, true);
  pump.Frames(4);
  EXPECT_EQ(raised, 4);
}

TEST_F(LastElementChecker, AViewThatScrollsNeitherWayHasNoChecker) {
  // With no rows a working checker would raise in each frame, as in the test above, so a count of
  // 0 shows that nothing runs.
  Build(0, false, false);
  pump.Frames(3);
  EXPECT_EQ(checker->Checker(), nullptr);
  EXPECT_EQ(raised, 0);
}

TEST_F(LastElementChecker, AMoveToAnotherParentIsReportedOnce) {
  auto* a = GameObject::Create("a", root);
  auto* b = GameObject::Create("b", root);
  auto* item = GameObject::Create("item", a);
  auto* notifier = item->AddComponent<app::OnTransformParentChangedNotifier>();
  int changes = 0;
  notifier->OnParentChanged.Add([&] { ++changes; });
  // No frame is pumped in this test: the callback has to come within SetParent itself.
  item->Transform().SetParent(b);
  EXPECT_EQ(changes, 1);
  item->Transform().SetParent(b);  // the same parent: no change
  item->Transform().SetSiblingIndex(0);
  EXPECT_EQ(changes, 1);
}

}  // namespace
