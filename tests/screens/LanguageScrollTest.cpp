#include <gtest/gtest.h>

#include "app/systems/LanguageScroll.h"
#include "app/systems/LanguageScrollImage.h"
#include "engine/content/DecodeWorker.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/screens/TempAssets.h"

using namespace engine;
using screens_test::PumpUntil;
using screens_test::TempAssets;

namespace {

const char* kLocales = R"json({
  "default": "en",
  "locales": [
    { "code": "en", "name": "English" },
    { "code": "ru", "name": "Русский" },
    { "code": "de", "name": "Deutsch" }
  ]
})json";

const char* kFlags = R"(table: Flags

[Flag]
en: Assets/Flags/en.png
ru: Assets/Flags/ru.png
de: Assets/Flags/de.png
)";

class LanguageScrollTest : public ::testing::Test {
 protected:
  LanguageScrollTest() {
    Log::SetStderrEnabled(false);
    assets.Write("content/locales.json", kLocales);
    assets.Write("content/strings/UI.txt", "table: UI\n");
    assets.Write("content/assets/Flags.txt", kFlags);
    for (const char* code : {"en", "ru", "de"}) assets.WritePng(std::string("Assets/Flags/") + code + ".png", 3, 2);
    PreferenceStore::Main().Load({});
    Settings().Reset();
    Settings().OverrideSystemLanguage("C");
    auto init = Settings().InitializationOperation();
    EXPECT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
  }
  ~LanguageScrollTest() override {
    if (row) GameObject::Destroy(row);
    pump.Frame();
    Settings().Reset();
    PreferenceStore::Main().Load({});
    Log::SetStderrEnabled(true);
  }

  static LocalizationSettings& Settings() { return LocalizationSettings::Instance(); }

  app::LanguageScroll* BuildRow() {
    row = GameObject::Create("languageScroll");
    row->Transform().SetSizeDelta({600, 200});
    auto* content = GameObject::Create("content", row);
    auto* scroll = row->AddComponent<ui::ScrollRect>();
    scroll->content = Ref<GameObject>(content);
    auto* languageScroll = row->AddComponent<app::LanguageScroll>();
    languageScroll->_imageTemplate = [](GameObject* parent) {
      auto* flag = GameObject::Create("LanguageScrollImage", parent);
      auto* item = flag->AddComponent<app::LanguageScrollImage>();
      item->image = flag->AddComponent<ui::Image>();
      return item;
    };
    return languageScroll;
  }

  FramePump pump;
  TempAssets assets;
  GameObject* row = nullptr;
};

TEST_F(LanguageScrollTest, BuildsOneFlagPerLocaleAndSettlesOnTheSelectedOne) {
  Settings().SetSelectedLocale("ru");
  auto* scroll = BuildRow();
  int raisedLanguageChanges = 0;
  Settings().SelectedLocaleChanged.Add([&](const Locale&) { ++raisedLanguageChanges; });
  scroll->Initialize();
  ASSERT_TRUE(PumpUntil(pump, [&] { return scroll->IsWired(); }));

  ASSERT_EQ(scroll->ChildCount(), 3);
  EXPECT_EQ(scroll->CurrentChild(), 1);
  EXPECT_EQ(raisedLanguageChanges, 0) << "placing the row on the current language sets nothing";
  const auto& children = scroll->ScrollRect()->Content()->gameObject().Children();
  const char* codes[] = {"en", "ru", "de"};
  for (size_t i = 0; i < 3; ++i) {
    auto* flag = children[i]->GetComponent<app::LanguageScrollImage>();
    EXPECT_EQ(flag->ShownLocale().code, codes[i]);
    EXPECT_NE(flag->image->GetSprite(), nullptr) << codes[i];
  }
}

TEST_F(LanguageScrollTest, MovingTheRowToAnotherFlagSelectsItsLanguageAndSnaps) {
  Settings().SetSelectedLocale("en");
  auto* scroll = BuildRow();
  scroll->Initialize();
  ASSERT_TRUE(PumpUntil(pump, [&] { return scroll->IsWired(); }));
  auto* content = scroll->ScrollRect()->Content();
  const float start = content->AnchoredPosition().x;

  // Two cells and a bit to the left: the third flag is nearest.
  content->SetAnchoredPosition({start - 2.2f * scroll->cellWidth, content->AnchoredPosition().y});
  pump.Frames(60);
  EXPECT_EQ(Settings().SelectedLocale().code, "de");
  EXPECT_NEAR(content->AnchoredPosition().x, start - 2.0f * scroll->cellWidth, 0.5f);

  // Past the end it clamps to the last flag; back to the start selects the first again.
  content->SetAnchoredPosition({start - 9.0f * scroll->cellWidth, content->AnchoredPosition().y});
  pump.Frames(60);
  EXPECT_EQ(Settings().SelectedLocale().code, "de");
  content->SetAnchoredPosition({start + 0.3f * scroll->cellWidth, content->AnchoredPosition().y});
  pump.Frames(60);
  EXPECT_EQ(Settings().SelectedLocale().code, "en");
  EXPECT_NEAR(content->AnchoredPosition().x, start, 0.5f);
}

TEST_F(LanguageScrollTest, SetChildRejectsAnIndexOutsideTheFlags) {
  auto* scroll = BuildRow();
  scroll->Initialize();
  ASSERT_TRUE(PumpUntil(pump, [&] { return scroll->IsWired(); }));
  EXPECT_THROW(scroll->SetChild(-1), std::out_of_range);
  EXPECT_THROW(scroll->SetChild(3), std::out_of_range);
  scroll->SetLanguage(7);
  EXPECT_EQ(Settings().SelectedLocale().code, "en") << "an unknown index changes nothing";
}

}  // namespace
