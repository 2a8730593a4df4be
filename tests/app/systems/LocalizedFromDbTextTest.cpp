/*
 * Takes a recording subclass of the component through enabling, disabling, language changes and
 * destruction, and checks which locales it was told to show. The fixture starts a two-language
 * setup in English and then adds the component to an active object, so "en" is already recorded
 * when a test body begins. The list is never cleared, so each comparison covers the whole history
 * and a needless update shows up as an extra entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/systems/LocalizedFromDbText.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "tests/app/screens/TempAssets.h"

using namespace engine;
using screens_test::PumpUntil;
using screens_test::TempAssets;

namespace {

// Records every locale it is asked to show its content in.
class RecordingText : public app::LocalizedFromDbText {
 public:
  std::vector<std::string> shown;

 protected:
  // The base class decides when this hook is called, and that decision is what the tests examine.
  void UpdateLocale(const Locale& locale) override { shown.push_back(locale.code); }
};

class LocalizedFromDbTextTest : public ::testing::Test {
 protected:
  LocalizedFromDbTextTest() {
    assets.Write("content/locales.json",
                 R"({"default": "en", "locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
    assets.Write("content/strings/UI.txt", "table: UI\n");
    PreferenceStore::Main().Load({});
    Settings().Reset();
    // "C" is neither "en" nor "fr", so the default "en" becomes the selected locale.
    Settings().OverrideSystemLanguage("C");
    auto init = Settings().InitializationOperation();
    // Initialization has to be complete before the component is added, because its first enabling
    // already shows the selected locale.
    EXPECT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
    object = GameObject::Create("localized");
    text = object->AddComponent<RecordingText>();
  }
  ~LocalizedFromDbTextTest() override {
    // Null when the test has destroyed the object itself, which keeps it from being destroyed
    // twice.
    if (object) GameObject::Destroy(object);
    pump.Frame();
    Settings().Reset();
    PreferenceStore::Main().Load({});
  }

  static LocalizationSettings& Settings() { return LocalizationSettings::Main(); }
  using Shown = std::vector<std::string>;

  Log::ScopedStderr quiet{false};
  FramePump pump;
  TempAssets assets;
  GameObject* object = nullptr;
  RecordingText* text = nullptr;
};

TEST_F(LocalizedFromDbTextTest, LocalisesOnFirstEnableAndReEnablesOnlyAfterALanguageChange) {
  EXPECT_EQ(text->shown, Shown{"en"}) << "the first enabling always localises";
  // -1 is the id before SetLocalizationId has been called.
  EXPECT_EQ(text->LocalizationId(), -1);

  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(text->shown, Shown{"en"}) << "no language change while disabled: nothing again";

  object->SetActive(false);
  Settings().SetSelectedLocale("fr");
  EXPECT_EQ(text->shown, Shown{"en"}) << "a disabled component hears no change";
  object->SetActive(true);
  EXPECT_EQ(text->shown, (Shown{"en", "fr"}));

  // Changed and changed back while disabled: the language is the one it showed, nothing to do.
  object->SetActive(false);
  Settings().SetSelectedLocale("en");
  Settings().SetSelectedLocale("fr");
  object->SetActive(true);
  // A component that only noted that some change had happened would have added a third entry here.
  EXPECT_EQ(text->shown, (Shown{"en", "fr"}));
}

TEST_F(LocalizedFromDbTextTest, FollowsEveryChangeWhileEnabledAndNoneOnceDestroyed) {
  text->SetLocalizationId(12);
  Settings().SetSelectedLocale("fr");
  Settings().SetSelectedLocale("en");
  // One entry from the first enabling and one for each change; setting the id adds none.
  EXPECT_EQ(text->shown, (Shown{"en", "fr", "en"}));
  EXPECT_EQ(text->LocalizationId(), 12);

  GameObject::Destroy(object);
  object = nullptr;
  pump.Frame();
  Settings().SetSelectedLocale("fr");  // would reach a freed component if it were still subscribed
  // The count shows directly that the component has unsubscribed, without relying on a crash to
  // reveal a leftover handler.
  EXPECT_EQ(Settings().SelectedLocaleChanged.Count(), 0u);
}

}  // namespace
