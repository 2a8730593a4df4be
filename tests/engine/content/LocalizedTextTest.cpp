/*
 * Checks the component that keeps a text on screen in the selected language. Each test creates an
 * object with a text and a binding, then changes the language or the object's state and reads the
 * text back. The binding depends on the process-wide settings, which send out locale changes, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/content/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;
using content_test::PumpUntil;
using content_test::TempAssets;

namespace {

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    // No default is given and "C" matches neither code, so the tests start in Russian, the first
    // of the list.
    assets.Write("content/locales.json", R"({"locales": [{"code": "ru"}, {"code": "en"}]})");
    assets.Write("content/strings/UI.txt",
                 "table: UI\n[Start/Continue]\nen: Continue\nru: Продолжить\n[MainMenu/Addons]\nen: Add-ons\nru: Аддоны\n");
    PreferenceStore::Main().Load({});
    Settings().Reset();
    Settings().OverrideSystemLanguage("C");
  }
  ~LocalizedTextTest() override { Settings().Reset(); }

  static LocalizationSettings& Settings() { return LocalizationSettings::Main(); }

  // An object with a text and a localised binding, as the screens' templates make them.
  LocalizedText* MakeLabel(const std::string& entry) {
    // The text is added before the binding, so it is already there when the binding is created.
    // The fixture remembers only the latest text.
    GameObject* object = GameObject::Create("Label");
    text = object->AddComponent<ui::Text>();
    return object->AddComponent<LocalizedText>(LocalizedString("UI", entry));
  }

  FramePump pump;
  TempAssets assets;
  ui::Text* text = nullptr;
};

}  // namespace

TEST_F(LocalizedTextTest, ABindingMadeBeforeTheTablesArriveFillsInWithoutBlocking) {
  MakeLabel("Start/Continue");
  EXPECT_FALSE(Settings().IsInitialized()) << "binding starts the loading but does not wait for it";
  EXPECT_EQ(text->GetText(), "");
  ASSERT_TRUE(PumpUntil(pump, [] { return LocalizationSettings::Main().IsInitialized(); }));
  EXPECT_EQ(text->GetText(), "Продолжить");
}

TEST_F(LocalizedTextTest, FollowsTheLanguageWhileEnabledAndCatchesUpWhenEnabledAgain) {
  Settings().WaitForCompletion();
  LocalizedText* label = MakeLabel("Start/Continue");
  // With the tables already loaded, the text is filled in during creation, without a frame.
  EXPECT_EQ(text->GetText(), "Продолжить");

  Settings().SetSelectedLocale("en");
  EXPECT_EQ(text->GetText(), "Continue") << "updated in place";

  label->gameObject().SetActive(false);
  Settings().SetSelectedLocale("ru");
  EXPECT_EQ(text->GetText(), "Continue") << "a disabled label does not listen";
  label->gameObject().SetActive(true);
  EXPECT_EQ(text->GetText(), "Продолжить");

  // A new reference is looked up at once in the current language.
  label->SetReference("UI", "MainMenu/Addons");
  EXPECT_EQ(text->GetText(), "Аддоны");
}

TEST_F(LocalizedTextTest, ADestroyedLabelStopsListening) {
  Settings().WaitForCompletion();
  // The count is compared with a starting value, so listeners from elsewhere do not matter.
  const size_t before = Settings().SelectedLocaleChanged.Count();
  LocalizedText* label = MakeLabel("Start/Continue");
  EXPECT_EQ(Settings().SelectedLocaleChanged.Count(), before + 1);
  GameObject::Destroy(&label->gameObject());
  // One frame passes before the count is read, which leaves room for the destruction to be carried
  // out then.
  pump.Frame();
  EXPECT_EQ(Settings().SelectedLocaleChanged.Count(), before);
  Settings().SetSelectedLocale("en");  // must reach nothing that is gone
}
