#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/widgets/HorizontalLoadingElement.h"
#include "app/widgets/ImageLoadingBar.h"
#include "app/widgets/LoadingPercentsText.h"
#include "app/widgets/RoundingLoadingElement.h"
#include "app/widgets/SliderLoadingBar.h"
#include "app/widgets/StaticRoundingLoadingElement.h"
#include "engine/async/Scheduler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "WidgetFixture.h"

using namespace engine;

namespace {

using LoadingIndicators = widgettest::WidgetFixture;

TEST_F(LoadingIndicators, PercentsTextShowsTheWholePercentageAndWritesOnlyOnChange) {
  auto* o = GameObject::Create("percents", root);
  auto* text = o->AddComponent<ui::Text>();
  auto* percents = o->AddComponent<app::LoadingPercentsText>();
  percents->UpdateProgress(0.0f);
  EXPECT_EQ(text->GetText(), "0 %");  // the first call writes although 0 is where it starts
  text->SetText("marker");
  percents->UpdateProgress(0.004f);  // still 0 %: not written again
  EXPECT_EQ(text->GetText(), "marker");
  struct Case {
    float value;
    const char* shown;
  } cases[] = {{0.425f, "42 %"}, {0.999f, "99 %"}, {1.0f, "100 %"}, {0.29f, "29 %"}};
  for (const Case& c : cases) {
    percents->UpdateProgress(c.value);
    EXPECT_EQ(text->GetText(), c.shown) << c.value;
  }
  percents->UpdateProgress(std::numeric_limits<float>::quiet_NaN());
  percents->UpdateProgress(std::numeric_limits<float>::infinity());
  EXPECT_EQ(text->GetText(), "29 %");
  EXPECT_EQ(percents->LastProgress(), 29);
}

TEST_F(LoadingIndicators, LoadingBarsShowTheValueOnTheirWidget) {
  auto* sliderObject = Box("slider", root, {0, 0, 300, 30});
  auto* slider = sliderObject->AddComponent<ui::Slider>();
  auto* sliderBar = sliderObject->AddComponent<app::SliderLoadingBar>();
  sliderBar->UpdateProgress(0.5f);  // no slider set yet: nothing
  EXPECT_EQ(slider->Value(), 0.0f);
  sliderBar->_loadingBar = slider;
  sliderBar->UpdateProgress(0.5f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

  auto* imageObject = Box("image", root, {0, 50, 300, 30});
  auto* image = imageObject->AddComponent<ui::Image>();
  auto* imageBar = imageObject->AddComponent<app::ImageLoadingBar>();
  imageBar->_image = image;
  app::LoadingBar* bar = imageBar;
  bar->UpdateProgress(0.25f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
  bar->UpdateProgress(1.3f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
}

class CyclingRow : public widgettest::WidgetFixture {
 protected:
  app::HorizontalLoadingElement* Build(int count, float cooldown = 0.5f) {
    row = GameObject::Create("row", root);
    for (int i = 0; i < count; ++i) GameObject::Create(std::string(1, static_cast<char>('a' + i)), row);
    auto* element = row->AddComponent<app::HorizontalLoadingElement>();
    element->_cooldown = cooldown;
    return element;
  }
  std::string Order() const {
    std::string s;
    for (GameObject* c : row->Children()) s += c->Name();
    return s;
  }
  GameObject* row = nullptr;
};

TEST_F(CyclingRow, ShiftsAtOnceThenEveryCooldownOnTheTimer) {
  auto* element = Build(3);
  pump.Frame();
  EXPECT_EQ(Order(), "cab");
  EXPECT_TRUE(element->IsCycling());
  pump.Frames(29);
  EXPECT_EQ(Order(), "cab");
  pump.Frame();
  EXPECT_EQ(Order(), "bca");
  pump.Frames(30);
  EXPECT_EQ(Order(), "abc");
}

TEST_F(CyclingRow, DestructionEndsTheCycleAndItsWait) {
  auto* element = Build(3);
  pump.Frames(10);
  GameObject::Destroy(element);
  pump.Frame();
  EXPECT_EQ(Scheduler::Main().PendingTimers(), 0u);
  pump.Frames(60);
  EXPECT_EQ(Order(), "cab");
}

TEST_F(CyclingRow, OneChildOrNoneShowsNoChange) {
  Build(1);
  pump.Frames(31);
  EXPECT_EQ(Order(), "a");
  GameObject::Destroy(row);
  Build(0);
  pump.Frames(31);
  EXPECT_EQ(row->Children().size(), 0u);
}

// The wait is then one frame: the frame loop's wait phase follows the first shift within the
// starting frame, and each later frame shifts once.
TEST_F(CyclingRow, ACooldownUnderAMillisecondShiftsOncePerFrame) {
  Build(4, 0.0005f);
  pump.Frame();
  EXPECT_EQ(Order(), "cdab");
  pump.Frame();
  EXPECT_EQ(Order(), "bcda");
  pump.Frame();
  EXPECT_EQ(Order(), "abcd");
}

class Spinner : public widgettest::WidgetFixture {
 protected:
  template <class T>
  T* Build() {
    auto* o = Box("spinner", root, {100, 100, 100, 100});
    auto* arc = Box("arc", o, {0, 0, 100, 100});
    image = arc->AddComponent<ui::Image>();
    image->type = ui::ImageType::Filled;
    auto* spinner = o->AddComponent<T>();
    spinner->image = image;
    return spinner;
  }
  float Fill() const { return image->FillAmount(); }
  float Angle() const { return image->rectTransform().localRotationZ; }
  ui::Image* image = nullptr;
};

TEST_F(Spinner, TurnsAFixedStepPerFrameAndStartsAtTheSmallestFill) {
  auto* spinner = Build<app::RoundingLoadingElement>();
  pump.Frame();
  EXPECT_FLOAT_EQ(Fill(), 0.05f);
  EXPECT_FLOAT_EQ(Angle(), 1.0f);
  pump.Frames(59);
  EXPECT_NEAR(Angle(), 60.0f, 1e-3f);
  spinner->roundingSpeed = 180;
  pump.Frame();
  EXPECT_NEAR(Angle(), 63.0f, 1e-3f);
  pump.Frames(119);  // past a full turn the angle wraps
  EXPECT_NEAR(Angle(), 63.0f + 357.0f - 360.0f, 1e-2f);
}

TEST_F(Spinner, ProgressTweensLinearlyNeverBelowTheMinimum) {
  auto* spinner = Build<app::RoundingLoadingElement>();
  pump.Frame();
  image->SetFillAmount(0.65f);
  spinner->UpdateProgress(0.01f);
  pump.Frames(15);
  EXPECT_NEAR(Fill(), 0.35f, 1e-4f);
  pump.Frames(15);
  EXPECT_FLOAT_EQ(Fill(), 0.05f);
}

TEST_F(Spinner, ANewProgressStopsTheRunningTweenWhereItIs) {
  auto* spinner = Build<app::RoundingLoadingElement>();
  pump.Frame();
  spinner->UpdateProgress(1.0f);
  pump.Frames(15);
  ASSERT_NEAR(Fill(), 0.525f, 1e-4f);
  spinner->UpdateProgress(0.2f);
  pump.Frames(15);
  EXPECT_NEAR(Fill(), 0.3625f, 1e-4f);
  pump.Frames(15);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
  pump.Frames(30);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(Spinner, DestructionStopsTheFillTween) {
  auto* spinner = Build<app::RoundingLoadingElement>();
  pump.Frame();
  spinner->UpdateProgress(1.0f);
  pump.Frames(15);
  GameObject::Destroy(spinner);
  pump.Frame();
  float stopped = Fill();
  pump.Frames(30);
  EXPECT_EQ(Fill(), stopped);
  EXPECT_LT(Fill(), 1.0f);
}

TEST_F(Spinner, TheStaticSpinnerSwingsBetweenItsBoundsEveryHalfSecond) {
  Build<app::StaticRoundingLoadingElement>();
  pump.Frame();
  EXPECT_FLOAT_EQ(Fill(), 0.05f);
  struct Step {
    int frames;
    float fill;
  } steps[] = {{15, 0.425f}, {15, 0.8f}, {15, 0.425f}, {15, 0.05f}, {30, 0.8f}};
  int total = 1;
  for (const Step& s : steps) {
    pump.Frames(s.frames);
    total += s.frames;
    EXPECT_NEAR(Fill(), s.fill, 1e-4f) << "after " << total << " frames";
  }
  EXPECT_NEAR(Angle(), static_cast<float>(total), 1e-2f);
}

}  // namespace
