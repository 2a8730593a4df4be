#include <gtest/gtest.h>

#include "tests/support/RoadFixture.h"
#include "app/widgets/ImageARFRatioChanger.h"
#include "app/widgets/ImageLoader.h"
#include "app/widgets/ImageSpriteController.h"
#include "app/widgets/LinkedScrollRect.h"
#include "app/widgets/SpriteCloner.h"
#include "app/widgets/Texture2DConverterToSprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

using namespace roadtest;

namespace {

struct ImageWidgetsTest : RoadFixture {
  static engine::SpritePtr SpriteOf(int width, int height) {
    return app::Texture2DConverterToSprite::Convert(
        std::make_shared<engine::Texture>(width, height, std::vector<uint8_t>(width * height * 4, 9)));
  }
};

}  // namespace

TEST_F(ImageWidgetsTest, TheFitterFollowsTheSpritesShape) {
  auto* object = engine::GameObject::Create("picture", SaveZone());
  object->AddComponent<engine::ui::Image>();
  auto* fitter = object->AddComponent<engine::ui::AspectRatioFitter>();
  auto* controller = object->AddComponent<app::ImageSpriteController>();
  object->AddComponent<app::ImageARFRatioChanger>();
  EXPECT_EQ(fitter->AspectRatio(), 2.0f) << "no sprite yet";
  controller->SetSprite(SpriteOf(100, 200));
  EXPECT_EQ(fitter->AspectRatio(), 0.5f);
  controller->SetSprite(SpriteOf(300, 150));
  EXPECT_EQ(fitter->AspectRatio(), 2.0f);
  EXPECT_EQ(controller->Sprite()->rect.width, 300.0f);
  controller->SetSprite(nullptr);
  EXPECT_EQ(fitter->AspectRatio(), 2.0f);
}

TEST_F(ImageWidgetsTest, ImageLoaderLeavesItsIndicatorOnlyWhenALoadFinishesUncancelled) {
  auto* object = engine::GameObject::Create("loader", SaveZone());
  auto* imageObject = engine::GameObject::Create("image", object);
  imageObject->AddComponent<engine::ui::Image>();
  auto* indicator = engine::GameObject::Create("loadingState", object);
  indicator->SetActive(false);
  auto* loader = object->AddComponent<app::ImageLoader>();
  loader->_image = imageObject->AddComponent<app::ImageSpriteController>();
  loader->_loadingState = indicator;
  pump.Frame();
  EXPECT_TRUE(indicator->ActiveSelf()) << "it starts loading";
  loader->Cancel();  // nothing running: nothing happens
  loader->Load("any");
  pump.Frame();
  EXPECT_FALSE(indicator->ActiveSelf());
  EXPECT_EQ(loader->_image->Sprite(), nullptr);
  EXPECT_FALSE(loader->IsLoading());
}

TEST_F(ImageWidgetsTest, AClonedSpriteOwnsItsOwnTexture) {
  auto source = SpriteOf(4, 2);
  source->key = "Assets/x.png";
  auto copy = app::SpriteCloner::Clone(source);
  EXPECT_NE(copy->texture, source->texture);
  EXPECT_NE(copy->texture->Id(), source->texture->Id());
  EXPECT_EQ(copy->texture->Pixels(), source->texture->Pixels());
  EXPECT_EQ(copy->rect, source->rect);
  EXPECT_EQ(copy->pixelsPerUnit, 100.0f);
}

TEST_F(ImageWidgetsTest, ALinkedStripHandsAMainlyVerticalSwipeToTheList) {
  auto* list = engine::GameObject::Create("list", SaveZone());
  auto* listContent = engine::GameObject::Create("content", list);
  auto* listScroll = list->AddComponent<engine::ui::ScrollRect>();
  listScroll->content = listContent;
  listScroll->horizontal = false;
  auto* strip = engine::GameObject::Create("strip", listContent);
  auto* stripContent = engine::GameObject::Create("content", strip);
  auto* linked = strip->AddComponent<app::LinkedScrollRect>();
  linked->content = stripContent;
  linked->vertical = false;
  ASSERT_EQ(linked->LinkedView(), listScroll);

  struct Case {
    engine::Vec2 move;
    app::NowScrollRectDragging owner;
  } cases[] = {
      {{4, 12}, app::NowScrollRectDragging::Linked},
      {{12, 12}, app::NowScrollRectDragging::This},  // both pass: the own axis wins
      {{9, 9}, app::NowScrollRectDragging::Undetected},
  };
  for (auto& c : cases) {
    engine::ui::PointerEventData e;
    e.pressPosition = {500, 500};
    e.position = e.pressPosition;
    linked->OnBeginDrag(e);
    e.position = e.pressPosition + c.move;
    linked->OnDrag(e);
    EXPECT_EQ(linked->NowDragging(), c.owner) << c.move.x << "," << c.move.y;
    EXPECT_EQ(listScroll->IsDragging(), c.owner == app::NowScrollRectDragging::Linked);
    linked->OnEndDrag(e);
    EXPECT_EQ(linked->NowDragging(), app::NowScrollRectDragging::Undetected);
    EXPECT_FALSE(listScroll->IsDragging());
  }

  // The wheel follows the same rule: a turn along the list's axis scrolls the list, a sideways
  // swipe of the touchpad the strip.
  engine::Vec2 listAt = listContent->Transform().anchoredPosition;
  engine::Vec2 stripAt = stripContent->Transform().anchoredPosition;
  engine::ui::PointerEventData wheel;
  wheel.scrollDelta = {0.0f, -160.0f};
  linked->OnScroll(wheel);
  EXPECT_EQ(listContent->Transform().anchoredPosition.y, listAt.y + 160.0f) << "looking down moves the list up";
  EXPECT_EQ(stripContent->Transform().anchoredPosition, stripAt);
  wheel.scrollDelta = {100.0f, 0.0f};
  linked->OnScroll(wheel);
  EXPECT_EQ(stripContent->Transform().anchoredPosition.x, stripAt.x - 100.0f) << "looking right moves the strip left";
  EXPECT_EQ(listContent->Transform().anchoredPosition.y, listAt.y + 160.0f);
}
