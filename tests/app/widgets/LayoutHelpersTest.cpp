#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/widgets/CoreUISaveZoneFitter.h"
#include "app/widgets/ReboundText.h"
#include "app/widgets/RectTransformExtensions.h"
#include "app/widgets/SaveZoneFitter.h"
#include "app/widgets/SceneObjectExtensions.h"
#include "app/widgets/TextAutoSizeExtensions.h"
#include "app/widgets/TransformExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "WidgetFixture.h"

using namespace engine;
using app::RectTransformExtensions;
using app::TransformExtensions;

namespace {

using LayoutHelpers = widgettest::WidgetFixture;

constexpr const char* kLongText =
    "Add-ons change how the world looks and plays. Pick one, install it, then switch it on in the world settings.";

TEST_F(LayoutHelpers, SetPivotWithSamePositionKeepsTheRectangleInPlace) {
  auto* o = GameObject::Create("box", root);
  auto& t = o->Transform();
  t.sizeDelta = {200, 100};
  Rect before = t.WorldRect();
  EXPECT_EQ(RectTransformExtensions::GetAnchoredPositionWithPivot(t), (Vec2{100, 50}));
  RectTransformExtensions::SetPivotWithSamePosition(t, {0, 1});
  EXPECT_EQ(t.pivot, (Vec2{0, 1}));
  EXPECT_EQ(t.anchoredPosition, (Vec2{-100, 50}));
  EXPECT_EQ(t.WorldRect(), before);
}

TEST_F(LayoutHelpers, CopySizeAndPositionPutsOneRectangleOverAnother) {
  auto* parent = Box("parent", root, {100, 100, 600, 400});
  auto* from = GameObject::Create("from", parent);
  auto& f = from->Transform();
  f.anchorMin = {0.1f, 0.2f};
  f.anchorMax = {0.6f, 0.9f};
  f.pivot = {0.25f, 0.75f};
  f.anchoredPosition = {12, -7};
  f.sizeDelta = {-20, 30};
  auto* to = Box("to", parent, {0, 0, 10, 10});
  RectTransformExtensions::CopySizeAndPosition(to->Transform(), f);
  EXPECT_EQ(to->Transform().anchorMin, f.anchorMin);
  EXPECT_EQ(to->Transform().pivot, f.pivot);
  Rect a = to->Transform().WorldRect(), b = f.WorldRect();
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_FLOAT_EQ(a.y, b.y);
  EXPECT_FLOAT_EQ(a.width, b.width);
  EXPECT_FLOAT_EQ(a.height, b.height);
  EXPECT_EQ(RectTransformExtensions::GetSizeWithCurrentAnchors(f), (Vec2{280, 310}));
}

TEST_F(LayoutHelpers, ChildListsAndCornersComeInOrder) {
  auto* parent = Box("parent", root, {100, 200, 300, 50});
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n, parent);
  auto rects = RectTransformExtensions::GetChildsRect(parent->Transform());
  auto childs = TransformExtensions::GetChilds(parent->Transform());
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects, childs);
  EXPECT_EQ(rects[2]->gameObject().Name(), "c");
  EXPECT_EQ(RectTransformExtensions::GetChildRect(parent->Transform(), 1)->gameObject().Name(), "b");
  EXPECT_THROW(RectTransformExtensions::GetChildRect(parent->Transform(), 3), std::out_of_range);
  auto corners = RectTransformExtensions::GetWorldCorners(parent->Transform());
  EXPECT_EQ(corners[0], (Vec2{100, 200}));
  EXPECT_EQ(corners[1], (Vec2{100, 250}));
  EXPECT_EQ(corners[2], (Vec2{400, 250}));
  EXPECT_EQ(corners[3], (Vec2{400, 200}));

  TransformExtensions::DestroyAllChilds(parent->Transform());
  pump.Frame();
  EXPECT_EQ(parent->Transform().childCount(), 0);
  EXPECT_FALSE(parent->IsDestroyed());
}

TEST_F(LayoutHelpers, SetAsPrenultimateSiblingMakesItSecondToLast) {
  auto* parent = GameObject::Create("parent", root);
  auto* only = GameObject::Create("only", parent);
  TransformExtensions::SetAsPrenultimateSibling(only->Transform());
  EXPECT_EQ(only->Transform().GetSiblingIndex(), 0);
  GameObject::Create("b", parent);
  GameObject::Create("c", parent);
  TransformExtensions::SetAsPrenultimateSibling(only->Transform());
  EXPECT_EQ(only->Transform().GetSiblingIndex(), 1);
  EXPECT_EQ(parent->Children().back()->Name(), "c");

  // A root counts the scene's roots.
  auto* r1 = GameObject::Create("r1");
  GameObject::Create("r2");
  TransformExtensions::SetAsPrenultimateSibling(root->Transform());
  const auto& roots = Scene::Main().Roots();
  ASSERT_GE(roots.size(), 3u);
  EXPECT_EQ(roots[roots.size() - 2], root);
  EXPECT_EQ(r1->Transform().GetSiblingIndex(), static_cast<int>(roots.size()) - 3);
}

TEST_F(LayoutHelpers, GetOrAddComponentAddsOnlyWhenMissing) {
  auto* o = GameObject::Create("o", root);
  auto* image = o->AddComponent<ui::Image>();
  EXPECT_EQ(app::SceneObjectExtensions::GetOrAddComponent<ui::Image>(*o), image);
  EXPECT_EQ(o->Components().size(), 1u);
  auto* text = app::SceneObjectExtensions::GetOrAddComponent<ui::Text>(*o);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(o->Components().size(), 2u);
  EXPECT_EQ(app::SceneObjectExtensions::GetOrAddComponent<ui::Text>(*o), text);
}

TEST_F(LayoutHelpers, HeightFittingFollowsTheTextExceptForAutoSizingWidgets) {
  auto* o = Box("text", root, {100, 100, 300, 40});
  auto* text = o->AddComponent<ui::Text>();
  text->fontPath = uitest::kFont;
  text->fontSize = 30;
  text->SetText(kLongText);
  float expected = text->GetPreferredHeight(300);
  ASSERT_GT(expected, 100.0f);  // several lines at this width
  app::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*text);
  EXPECT_FLOAT_EQ(o->Transform().rect().height, expected);
  EXPECT_FLOAT_EQ(o->Transform().rect().width, 300);
  app::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*text, "One line");
  EXPECT_FLOAT_EQ(o->Transform().rect().height, text->GetPreferredHeight("One line", 300));

  text->enableAutoSizing = true;
  o->Transform().sizeDelta.y = 40;
  app::TextAutoSizeExtensions::ReboundRectTransformHeightFitText(*text);
  EXPECT_EQ(o->Transform().rect().height, 40);
}

TEST_F(LayoutHelpers, ReboundTextFitsItsHeightOncePerFrameAfterAChange) {
  auto* o = Box("text", root, {100, 100, 300, 40});
  auto* text = o->AddComponent<app::ReboundText>();
  text->fontPath = uitest::kFont;
  text->fontSize = 30;
  pump.Frame();
  text->SetText(kLongText);
  EXPECT_TRUE(text->NeedRecalculate());
  EXPECT_EQ(o->Transform().rect().height, 40);  // not before the frame's late updates
  pump.Frame();
  EXPECT_FLOAT_EQ(o->Transform().rect().height, text->GetPreferredHeight(300));
  // A narrower rectangle is a dimension change: more lines, so taller.
  float wide = o->Transform().rect().height;
  o->Transform().sizeDelta.x = 150;
  pump.Frames(2);
  EXPECT_GT(o->Transform().rect().height, wide);
  EXPECT_FLOAT_EQ(o->Transform().rect().height, text->GetPreferredHeight(150));
  pump.Frame();
  EXPECT_FALSE(text->NeedRecalculate());
  // SetDirty refits after someone else changed the height.
  o->Transform().sizeDelta.y = 10;
  text->SetDirty();
  pump.Frame();
  EXPECT_FLOAT_EQ(o->Transform().rect().height, text->GetPreferredHeight(150));
}

TEST_F(LayoutHelpers, BothSafeZoneFittersCoverTheSafeArea) {
  Screen::Set(1080, 2400, Rect(0, 80, 1080, 2230));
  auto* a = GameObject::Create("a", root);
  a->AddComponent<Core::UI::SaveZoneFitter>();
  auto* b = GameObject::Create("b", root);
  b->AddComponent<SaveZoneFitter>();
  for (GameObject* o : {a, b}) {
    EXPECT_FLOAT_EQ(o->Transform().anchorMin.x, 0.0f);
    EXPECT_NEAR(o->Transform().anchorMin.y, 0.0333f, 1e-4f);
    EXPECT_FLOAT_EQ(o->Transform().anchorMax.x, 1.0f);
    EXPECT_NEAR(o->Transform().anchorMax.y, 0.9625f, 1e-4f);
  }
}

}  // namespace
