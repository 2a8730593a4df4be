#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Controls = uitest::UiFixture;

TEST_F(Controls, ToggleFlipsOnClickAndCanBeSetSilently) {
  GameObject* o = Box("toggle", root, {100, 100, 100, 100});
  o->AddComponent<Image>();
  auto* toggle = o->AddComponent<Toggle>();
  GameObject* check = Box("check", o, {10, 10, 80, 80});
  toggle->graphic = check->AddComponent<Image>();
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });

  Tap({150, 150});
  EXPECT_FALSE(toggle->IsOn());
  pump.Seconds(0.2);
  EXPECT_FLOAT_EQ(toggle->graphic->FadeAlpha(), 0.0f);  // the check mark faded out
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(true);  // no change, no event
  Tap({150, 150});
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Controls, SliderFollowsThePointerAlongItsTrack) {
  GameObject* o = Box("slider", root, {100, 100, 400, 40});
  auto* slider = o->AddComponent<Slider>();
  GameObject* fillArea = Box("fillArea", o, {0, 0, 400, 40});
  GameObject* fill = GameObject::Create("fill", fillArea);
  fill->AddComponent<Image>();
  fill->Transform().sizeDelta = {0, 0};
  slider->fillRect = fill;
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  fillArea->AddComponent<Image>();  // the track catches the touches

  Events().PointerDown(0, {200, 120});  // a quarter along: jumps there at once
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  EXPECT_FLOAT_EQ(fill->Transform().rect().width, 100);
  Events().PointerMove(0, {204, 120});  // no drag threshold for sliders: 4 px move it
  EXPECT_FLOAT_EQ(slider->Value(), 2.6f);
  Events().PointerMove(0, {900, 300});  // clamped at the end
  Events().PointerUp(0, {900, 300});
  EXPECT_FLOAT_EQ(slider->Value(), 10);

  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  slider->SetValueWithoutNotify(7);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[1], 2.6f);
  EXPECT_FLOAT_EQ(seen[3], 3);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.7f);

  slider->SetInteractable(false);
  Events().PointerDown(0, {150, 120});
  Events().PointerUp(0, {150, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 7);
}

TEST_F(Controls, ButtonTintFollowsPressAndInteractability) {
  GameObject* o = Box("button", root, {100, 100, 200, 100});
  auto* image = o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  button->colors.fadeDuration = 0;
  pump.Frame();
  Events().PointerDown(0, {150, 150});
  EXPECT_FLOAT_EQ(image->Tint().r, button->colors.pressedColor.r);
  Events().PointerUp(0, {150, 150});
  EXPECT_FLOAT_EQ(image->Tint().r, 1.0f);
  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(image->Tint().a, button->colors.disabledColor.a);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the tint never touches the image's own colour
}

}  // namespace
