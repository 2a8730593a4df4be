#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/host/HostMessageBox.h"
#include "engine/ui/HostRoot.h"
#include "engine/host/HostShareNotice.h"
#include "engine/gfx/Screen.h"
#include "engine/host/java/DesktopJavaPlatform.h"
#include "engine/host/java/DesktopMessageBox.h"
#include "engine/host/java/JavaBridge.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using java::JavaBridge;

// The app beneath: one button over the whole screen that counts its clicks; the Host root above.
class HostDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1080, 1920, Rect(0, 0, 1080, 1920));
    GameObject* app = GameObject::Create("RootCanvas");
    app->AddComponent<ui::Canvas>();
    app->AddComponent<ui::CanvasScaler>();
    GameObject* under = GameObject::Create("appButton", app);
    under->Transform().StretchToParent();
    under->AddComponent<ui::Image>();
    under->AddComponent<ui::Button>()->onClick.Add([this] { ++appClicks; });
    HostRoot::Create();
    JavaBridge::Main().Clear();
    java::DesktopJavaPlatform::Install();
    HostMessageBox::Install();
  }
  void TearDown() override {
    java::DesktopJavaPlatform::ResetSettings();
    Time::SetTimeScale(1.0f);
  }

  // The way the app reaches the plugin: a box made over the current activity, then Show.
  static void ShowThroughThePlugin(const std::string& message) {
    auto activity = JavaBridge::Main().GetStatic(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivityField);
    auto box = JavaBridge::Main().New(java::DesktopMessageBox::kClassName, {activity});
    JavaBridge::Call(box, "Show", {message});
  }
  // The Host root's live children of that name, in drawing order.
  static std::vector<GameObject*> HostChildren(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* child : HostRoot::Get()->Children())
      if (child->Name() == name && !child->IsDestroyed()) found.push_back(child);
    return found;
  }
  static std::vector<GameObject*> Boxes() { return HostChildren(HostMessageBox::kName); }
  static Rect ScreenRectOf(GameObject* object, const std::string& path) {
    GameObject* found = object;
    size_t start = 0;
    while (found && start < path.size()) {
      size_t end = path.find('/', start);
      std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      GameObject* next = nullptr;
      for (GameObject* child : found->Children())
        if (child->Name() == name) next = child;
      found = next;
      start = end == std::string::npos ? path.size() : end + 1;
    }
    EXPECT_NE(found, nullptr) << path;
    return found ? ui::RectTransformUtility::ScreenRect(found->Transform()) : Rect();
  }
  void Tap(Vec2 point) {
    ui::EventSystem::Main().PointerDown(0, point);
    pump.Frame();
    ui::EventSystem::Main().PointerUp(0, point);
    pump.Frame();
  }

  FramePump pump;
  int appClicks = 0;
};

TEST_F(HostDialogsTest, AMessageBoxHoldsEveryTouchUntilItsOkButtonClosesIt) {
  ShowThroughThePlugin("<b>Disk</b> is full");
  pump.Frame();
  ASSERT_EQ(Boxes().size(), 1u);
  GameObject* box = Boxes()[0];
  auto* text = box->GetComponentInChildren<ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "<b>Disk</b> is full");
  EXPECT_FALSE(text->richText) << "the message is shown as given, markup and all";

  Tap({540, 150});                                      // the backdrop, outside the card
  Tap(ScreenRectOf(box, "card").center());              // the card itself
  EXPECT_EQ(appClicks, 0);
  EXPECT_EQ(Boxes().size(), 1u);

  Tap(ScreenRectOf(box, "card/okButton").center());
  EXPECT_TRUE(Boxes().empty());
  Tap({540, 150});
  EXPECT_EQ(appClicks, 1) << "the app takes touches again";
}

TEST_F(HostDialogsTest, BoxesStackNewestOnTopAndALongMessageGrowsItsCard) {
  ShowThroughThePlugin("Short.");
  std::string longMessage;
  for (int i = 0; i < 12; ++i) longMessage += "A message that needs several lines to be read in full. ";
  ShowThroughThePlugin(longMessage);
  pump.Frame();
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  Rect shortCard = ScreenRectOf(boxes[0], "card");
  Rect longCard = ScreenRectOf(boxes[1], "card");
  Rect longText = ScreenRectOf(boxes[1], "card/messageText");
  EXPECT_GT(longCard.height, shortCard.height + 300);
  EXPECT_GE(longText.y, longCard.y);
  EXPECT_LE(longText.y + longText.height, longCard.y + longCard.height);
  Rect ok = ScreenRectOf(boxes[1], "card/okButton");
  EXPECT_GE(longText.y, ok.y + ok.height) << "the text stays above its button";

  Tap(ScreenRectOf(boxes[1], "card/okButton").center());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], boxes[0]);
  EXPECT_EQ(appClicks, 0);
}

TEST_F(HostDialogsTest, TheShareNoticeLetsTouchesThroughAndGoesOnUnscaledTime) {
  Time::SetTimeScale(0.0f);  // an ad on top stops game time; the notice still goes
  HostShareNotice::Show();
  pump.Frame();
  ASSERT_EQ(HostChildren(HostShareNotice::kName).size(), 1u);
  GameObject* notice = HostChildren(HostShareNotice::kName)[0];
  Tap(ui::RectTransformUtility::ScreenRect(notice->Transform()).center());
  EXPECT_EQ(appClicks, 1);

  pump.Seconds(2.0);
  EXPECT_EQ(HostShareNotice::Show(), notice->GetComponent<HostShareNotice>()) << "a second share restarts it";
  pump.Seconds(2.0);
  EXPECT_FALSE(notice->IsDestroyed());
  pump.Seconds(HostShareNotice::kSeconds - 2.0 + 0.1);
  EXPECT_TRUE(HostChildren(HostShareNotice::kName).empty());
}

}  // namespace
}  // namespace engine
