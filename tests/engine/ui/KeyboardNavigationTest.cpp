#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigation.h"
#include "tests/support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class KeyboardNavigationTest : public uitest::UiFixture {
 protected:
  ~KeyboardNavigationTest() override { Keys().backTarget = nullptr; }

  Button* MakeButton(const char* name, Rect r, int& clicks) {
    GameObject* o = Box(name, root, r);
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    button->onClick.Add([&clicks] { ++clicks; });
    return button;
  }
  static KeyboardNavigation& Keys() { return KeyboardNavigation::Main(); }
  void Press(Key key) {
    Keys().KeyDown(key);
    pump.Frame();
    Keys().KeyUp(key);
  }
};

TEST_F(KeyboardNavigationTest, TabGoesInReadingOrderAndWrapsShiftTabGoesBack) {
  int clicks[4] = {};
  // Two rows, the lower one given first, and a button nobody can press.
  Button* lowerRight = MakeButton("lowerRight", {600, 200, 200, 100}, clicks[0]);
  Button* lowerLeft = MakeButton("lowerLeft", {100, 203, 200, 100}, clicks[1]);  // same row, a little off
  Button* top = MakeButton("top", {400, 1500, 200, 100}, clicks[2]);
  MakeButton("off", {400, 900, 200, 100}, clicks[3])->SetInteractable(false);
  pump.Frame();

  std::vector<GameObject*> seen;
  for (int i = 0; i < 4; ++i) {
    Keys().KeyDown(Key::Tab);
    seen.push_back(Keys().Focused());
  }
  EXPECT_EQ(seen, (std::vector<GameObject*>{&top->gameObject(), &lowerLeft->gameObject(), &lowerRight->gameObject(),
                                            &top->gameObject()}));
  Keys().KeyDown(Key::Tab, true);
  EXPECT_EQ(Keys().Focused(), &lowerRight->gameObject());

  Press(Key::Return);
  Press(Key::Space);
  EXPECT_EQ(clicks[0], 2);
  EXPECT_EQ(clicks[1] + clicks[2] + clicks[3], 0);
}

TEST_F(KeyboardNavigationTest, BackPressesItsTargetOnlyWhenNothingCoversIt) {
  int clicks = 0;
  Button* back = MakeButton("backButton", {40, 1780, 120, 120}, clicks);
  Keys().backTarget = [&] { return &back->gameObject(); };
  pump.Frame();
  Press(Key::Escape);
  Press(Key::BackSpace);
  EXPECT_EQ(clicks, 2);

  // Something drawn over the whole screen (an ad, a form) takes the touches: back does nothing.
  GameObject* cover = Box("cover", root, {0, 0, 1080, 1920});
  cover->AddComponent<Image>();
  pump.Frame();
  Press(Key::Escape);
  EXPECT_EQ(clicks, 2);
  GameObject::Destroy(cover);
  pump.Frame();

  // Only one key press at a time: a second key while Escape is held does nothing.
  Keys().KeyDown(Key::Escape);
  Keys().KeyDown(Key::BackSpace);
  Keys().KeyUp(Key::BackSpace);
  Keys().KeyUp(Key::Escape);
  EXPECT_EQ(clicks, 3);
}

TEST_F(KeyboardNavigationTest, ATargetDestroyedWhileTheKeyIsHeldIsNeitherClickedNorTouched) {
  int clicks = 0;
  Button* back = MakeButton("backButton", {40, 1780, 120, 120}, clicks);
  Keys().backTarget = [&] { return &back->gameObject(); };
  pump.Frame();
  Keys().KeyDown(Key::Escape);
  GameObject::Destroy(&back->gameObject());
  pump.Frame();  // freed at the end of the frame
  Keys().KeyUp(Key::Escape);
  EXPECT_EQ(clicks, 0);

  // The focused button going away takes the focus with it.
  int other = 0;
  Button* b = MakeButton("b", {400, 400, 200, 100}, other);
  pump.Frame();
  Keys().KeyDown(Key::Tab);
  ASSERT_EQ(Keys().Focused(), &b->gameObject());
  GameObject::Destroy(&b->gameObject());
  pump.Frame();
  EXPECT_EQ(Keys().Focused(), nullptr);
  Press(Key::Return);
  EXPECT_EQ(other, 0);
}

}  // namespace
