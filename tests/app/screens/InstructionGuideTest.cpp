/*
 * Checks how the instruction screen turns a list of text and picture elements into child blocks
 * under a scroll view's content, and how those blocks react to a language change. The first test
 * wires a view by hand with templates that create bare named objects, so the children's names show
 * what was built and in which order. The second builds the real layout over the project's assets
 * and compares the same child objects before and after switching from English to German. It
 * changes process-wide settings and the assets directory, so both are reset at its end.
 */
#include <gtest/gtest.h>

#include "app/layouts/InstructionScreenLayout.h"
#include "app/screens/Instructions/InstructionScreenView.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/runtime/FramePump.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "TempAssets.h"

using namespace engine;

namespace {

struct GuideFixture {
  GuideFixture() {
    // Everything else is created beneath root, which is why the destructor destroys only this
    // object.
    root = GameObject::Create("InstructionScreenView");
    auto* scrollObject = GameObject::Create("TextScrollRect", root);
    auto* content = GameObject::Create("content", scrollObject);
    scroll = scrollObject->AddComponent<ui::ScrollRect>();
    scroll->content = Ref<GameObject>(content);
    view = root->AddComponent<app::InstructionScreenView>();
    view->TextScrollRect = scroll;
    // The templates put their input into the object's name: the entry "Intro" becomes
    // "text:Intro", so no text component or loaded picture is needed to tell what was asked for.
    view->TextTemplate = [](GameObject* parent, const LocalizedString& text) {
      return GameObject::Create("text:" + text.tableEntryReference, parent);
    };
    view->ImageTemplate = [](GameObject* parent, const std::string& key) {
      return GameObject::Create("image:" + key, parent);
    };
  }
  ~GuideFixture() { GameObject::Destroy(root); }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (auto* child : scroll->Content()->gameObject().Children()) names.push_back(child->Name());
    return names;
  }

  GameObject* root = nullptr;
  ui::ScrollRect* scroll = nullptr;
  app::InstructionScreenView* view = nullptr;
};

TEST(InstructionGuideTest, BuildsTextsAndPicturesInListOrderSkippingEmptyAndPreferringText) {
  GuideFixture guide;
  guide.view->SetInstructionContent({
      {{"Instructions", "Intro"}, ""},
      {{}, "Assets/Guide/1.png"},
      {{}, ""},                                        // neither: nothing
      {{"Instructions", "Step2"}, "Assets/Guide/2.png"},  // both: the text only
      {{"Instructions", ""}, ""},                      // an empty entry is no text
  });
  // Five elements give three children; a fourth named "image:Assets/Guide/2.png" would mean that
  // an element with both parts was built twice.
  EXPECT_EQ(guide.ChildNames(),
            (std::vector<std::string>{"text:Intro", "image:Assets/Guide/1.png", "text:Step2"}));
}

// The shipped guide under the shipped tables: a language change rewrites its text blocks where they
// are and leaves its pictures alone.
TEST(InstructionGuideTest, TheShippedGuideFollowsALanguageChangeInPlace) {
  Log::ScopedStderr quiet(false);
  FramePump pump;
  auto previousAssets = Paths::AssetsDir();
  Paths::SetAssetsDir(ADDONCRATE_ASSETS);
  PreferenceStore::Main().Load({});
  auto& settings = LocalizationSettings::Main();
  settings.Reset();
  // Fixed before initialization is requested, so the text captured below as English does not
  // depend on the machine's language.
  settings.SetStartupLocale("en");
  auto init = settings.InitializationOperation();
  ASSERT_TRUE(screens_test::PumpUntil(pump, [&] { return init.IsCompleted(); }, 120));

  auto* parent = GameObject::Create("SaveZone");
  parent->Transform().SetSizeDelta({1080, 1760});
  auto* view = app::BuildInstructionScreenView(parent);
  view->SetupEventListeners([] {});
  pump.Frame();
  auto& content = view->TextScrollRect->Content()->gameObject();
  // A copy of the child list, so it still holds the old pointers if the language change rebuilds
  // the content.
  const std::vector<GameObject*> before = content.Children();
  // One child for each element lets the loop at the end pair child i with element i.
  ASSERT_EQ(before.size(), view->McpeContentElements.size());
  auto* intro = before[0]->GetComponent<ui::Text>();
  ASSERT_NE(intro, nullptr);
  const std::string english = intro->GetText();
  EXPECT_EQ(english, settings.GetLocalizedString("Instructions", "Intro"));

  settings.SetSelectedLocale("de");
  pump.Frame();
  EXPECT_EQ(content.Children(), before) << "the same blocks, in the same order";
  EXPECT_EQ(intro->GetText(), settings.GetLocalizedString("Instructions", "Intro"));
  // Matching the table is not enough: this also shows that the German text differs from the
  // English one and really replaced it.
  EXPECT_NE(intro->GetText(), english);
  for (size_t i = 0; i < before.size(); ++i) {
    const bool isText = view->McpeContentElements[i].IsText();
    EXPECT_EQ(before[i]->GetComponent<ui::Text>() != nullptr, isText) << i;
  }

  // The view goes first and gets a frame to disappear before the settings it follows are reset.
  GameObject::Destroy(parent);
  pump.Frame();
  settings.Reset();
  Paths::SetAssetsDir(previousAssets);
}

}  // namespace
