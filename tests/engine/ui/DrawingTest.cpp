#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Text.h"
#include "RecordingPainter.h"
#include "tests/support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Drawing : public uitest::UiFixture {
 protected:
  Image* MakeImage(const std::string& name, GameObject* parent, Rect r, Color c = Color::White()) {
    auto* img = Box(name, parent, r)->AddComponent<Image>();
    img->color = c;
    return img;
  }
  uitest::RecordingPainter painter;
};

TEST_F(Drawing, HierarchyOrderGroupAlphaAndClipping) {
  GameObject* panel = Box("panel", root, {0, 0, 500, 500});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  MakeImage("back", panel, {0, 0, 100, 100}, Color(1, 0, 0, 0.5f));
  GameObject* view = Box("view", panel, {0, 0, 200, 200});
  view->AddComponent<RectMask2D>();
  Image* inner = MakeImage("inner", view, {0, 0, 100, 100});
  inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Text* label = Box("label", view, {0, 0, 200, 50})->AddComponent<Text>();
  label->fontPath = uitest::kFont;
  label->SetText("Hello");
  MakeImage("hidden", root, {0, 0, 10, 10})->gameObject().SetActive(false);
  MakeImage("front", root, {0, 0, 10, 10})->SetEnabled(false);

  SceneDrawer::DrawScene(painter);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"canvas", "mesh", "clip", "mesh", "text:Hello", "pop"}));
  EXPECT_FLOAT_EQ(painter.meshes[0].vertices[0].color.a, 0.25f);  // own 0.5 x group 0.5
  EXPECT_FLOAT_EQ(painter.meshes[1].vertices[0].color.a, 0.25f);  // two groups of 0.5
  EXPECT_FLOAT_EQ(painter.textColors[0].a, 0.5f);

  group->ignoreParentGroups = false;
  inner->gameObject().GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  painter = {};
  SceneDrawer::DrawScene(painter);
  EXPECT_FLOAT_EQ(painter.meshes[1].vertices[0].color.a, 0.5f);
}

TEST_F(Drawing, FillAmountCutsTheImage) {
  Image* img = MakeImage("fill", root, {100, 100, 200, 100});
  img->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.3f}, {FillMethod::Horizontal, 1, 0.3f}, {FillMethod::Vertical, 1, 0.75f},
      {FillMethod::Radial360, 0, 0.125f}, {FillMethod::Radial360, 2, 0.6f}, {FillMethod::Radial360, 3, 1.0f},
      {FillMethod::Radial360, 1, 0.0f},
  };
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    painter = {};
    SceneDrawer::DrawScene(painter);
    float area = painter.meshes.empty() ? 0.0f : painter.meshes[0].Area();
    if (c.method != FillMethod::Radial360 || c.amount == 0.0f || c.amount == 1.0f) {
      EXPECT_NEAR(area, 20000 * c.amount, 1e-2f) << static_cast<int>(c.method) << " " << c.amount;
    } else {
      // Radial sweeps cover angles, not areas.
      if (c.amount == 0.125f) {
        // 45 degrees clockwise from the bottom middle of a 200 x 100 rect ends on the bottom edge,
        // 50 to the left: a right triangle of 50 by 50.
        EXPECT_NEAR(area, 1250, 1e-2f);
      } else {
        EXPECT_GT(area, 10000);
        EXPECT_LT(area, 20000);
      }
    }
  }
  // Horizontal from the right keeps the right end.
  img->fillMethod = FillMethod::Horizontal;
  img->fillOrigin = 1;
  img->SetFillAmount(0.5f);
  painter = {};
  SceneDrawer::DrawScene(painter);
  float minX = 1e9f;
  for (auto& v : painter.meshes[0].vertices) minX = std::min(minX, v.position.x);
  EXPECT_FLOAT_EQ(minX, 200);
}

TEST_F(Drawing, SlicedKeepsCornersAndPreserveAspectFits) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(40, 20, std::vector<uint8_t>(40 * 20 * 4, 255));
  sprite->rect = Rect(0, 0, 40, 20);
  Image* img = MakeImage("sliced", root, {0, 0, 400, 100});
  img->sprite = sprite;
  img->type = ImageType::Sliced;
  img->sliceBorder = Rect(10, 5, 10, 5);
  SceneDrawer::DrawScene(painter);
  ASSERT_EQ(painter.meshes.size(), 1u);
  EXPECT_EQ(painter.meshes[0].indices.size(), 9u * 6u);
  // The bottom-left cell keeps the border's size and maps onto the sprite's corner.
  auto& v = painter.meshes[0].vertices;
  EXPECT_EQ(v[2].position, Vec2(10, 5));
  EXPECT_EQ(v[2].uv, Vec2(0.25f, 0.25f));
  EXPECT_FLOAT_EQ(img->PreferredWidth(), 20);

  img->type = ImageType::Simple;
  img->preserveAspect = true;
  painter = {};
  SceneDrawer::DrawScene(painter);
  // 2:1 sprite in a 4:1 rect: 200 x 100, centred by the pivot (0, 0 here: at the left).
  EXPECT_EQ(painter.meshes[0].vertices[2].position, Vec2(200, 100));
  EXPECT_FLOAT_EQ(img->PreferredWidth(), 40);
}

TEST_F(Drawing, RoundedRectIsAntialiasedAndMissingPixelsLogOnce) {
  Image* card = MakeImage("card", root, {100, 100, 300, 200}, Color(0.2f, 0.4f, 0.8f, 1));
  card->cornerRadius = 24;
  card->shadowSoftness = 12;
  SceneDrawer::DrawScene(painter);
  ASSERT_EQ(painter.meshes.size(), 1u);
  bool fringe = false, opaque = false, faintShadow = false;
  for (auto& v : painter.meshes[0].vertices) {
    if (v.color.a == 0.0f && v.color.b > 0.7f) fringe = true;
    if (v.color.a == 1.0f) opaque = true;
    if (v.color.a > 0.0f && v.color.a < 0.5f && v.color.b == 0.0f) faintShadow = true;
  }
  EXPECT_TRUE(fringe && opaque && faintShadow);
  // The fill covers the rounded shape: the rect less the four corners' cut-offs.
  float expected = 300 * 200 - (4 - 3.14159265f) * 24 * 24;
  float fillArea = 0;
  {
    uitest::RecordingPainter::Mesh fillOnly = painter.meshes[0];
    // Only fully opaque triangles belong to the fill's inside.
    std::vector<int> kept;
    for (size_t i = 0; i < fillOnly.indices.size(); i += 3) {
      bool all = true;
      for (int k = 0; k < 3; ++k) all = all && fillOnly.vertices[fillOnly.indices[i + k]].color.a == 1.0f;
      if (all) kept.insert(kept.end(), fillOnly.indices.begin() + i, fillOnly.indices.begin() + i + 3);
    }
    fillOnly.indices = kept;
    fillArea = fillOnly.Area();
  }
  EXPECT_NEAR(fillArea, expected, 0.01f * expected);

  ScopedLogCapture log;
  Log::ScopedStderr quiet(false);
  auto broken = std::make_shared<Sprite>();
  broken->key = "Icons/Missing.png";
  Image* img = MakeImage("icon", root, {0, 0, 50, 50});
  img->sprite = broken;
  painter = {};
  SceneDrawer::DrawScene(painter);
  SceneDrawer::DrawScene(painter);
  EXPECT_EQ(painter.meshes.size(), 2u);  // the card twice, the icon never
  ASSERT_EQ(log.Sink().Lines().size(), 1u);
  EXPECT_NE(log.Sink().Lines()[0].text.find("Icons/Missing.png"), std::string::npos);
}

TEST_F(Drawing, CrossFadeAlphaRunsOnTheFrameClock) {
  Image* img = MakeImage("icon", root, {0, 0, 50, 50});
  img->CrossFadeAlpha(0.0f, 0.0f, true);
  EXPECT_FLOAT_EQ(img->DrawColor(1).a, 0.0f);
  img->CrossFadeAlpha(1.0f, 0.5f, true);
  pump.Frames(15);
  EXPECT_NEAR(img->DrawColor(1).a, 0.5f, 1e-4f);
  pump.Frames(15);
  EXPECT_FLOAT_EQ(img->DrawColor(1).a, 1.0f);
  EXPECT_FALSE(img->IsFading());
  // Destroyed mid-fade: the fade stops with it.
  img->CrossFadeAlpha(0.0f, 1.0f, false);
  GameObject::Destroy(&img->gameObject());
  pump.Frames(5);
}

}  // namespace
