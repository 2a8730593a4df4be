/*
 * Looks up sprites by table entry and locale in a small temporary project while English stays the
 * selected language. Three lookups for different locales run at the same time and are pumped until
 * all are done, then a fourth asks for an entry the table lacks and has to fail. The width of a
 * returned sprite tells which file it came from. Localization settings and asset store are
 * process-wide, so both are reset before and after.
 */
#include <gtest/gtest.h>

#include "app/systems/LocalizedAssetLookup.h"
#include "engine/content/AssetStore.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/app/screens/TempAssets.h"

using namespace engine;
using screens_test::PumpUntil;
using screens_test::TempAssets;

// Each flag shows its own language's picture: the lookup answers for the locale it is given, not
// the selected one, falls back as the tables do, and says which entry and locale it could not find.
TEST(LocalizedAssetLookupTest, FetchesTheAssetOfTheGivenLocaleAndFailsClearlyWithoutOne) {
  FramePump pump;
  ScopedLogCapture log;
  Log::ScopedStderr quiet(false);
  TempAssets assets;
  assets.Write("content/locales.json", R"({"default": "en", "locales": [{"code": "en", "name": "English"},
                                          {"code": "de", "name": "Deutsch"}, {"code": "fr", "name": "Français"}]})");
  assets.Write("content/strings/UI.txt", "table: UI\n");
  // French is a listed locale but has no line under [Flag], which sets up the fallback checked
  // below.
  assets.Write("content/assets/Flags.txt", "table: Flags\n\n[Flag]\nen: Assets/Flags/en.png\nde: Assets/Flags/de.png\n");
  assets.WritePng("Assets/Flags/en.png", 3, 2);
  assets.WritePng("Assets/Flags/de.png", 5, 4);  // told apart by their sizes
  PreferenceStore::Main().Load({});
  AssetStore::Main().Reset();
  auto& settings = LocalizationSettings::Main();
  settings.Reset();
  // "C" matches none of the three locale codes, so the start falls to the default "en".
  settings.OverrideSystemLanguage("C");
  auto init = settings.InitializationOperation();
  ASSERT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
  ASSERT_EQ(settings.SelectedLocale().code, "en");

  const LocalizedAssetReference flags{"Flags", "Flag"};
  // FindLocale's result is dereferenced directly, which relies on the code being listed in
  // locales.json.
  auto german = app::LocalizedAssetLookup::GetLocalizedAssetAsync<Sprite>(flags, *settings.FindLocale("de"));
  auto english = app::LocalizedAssetLookup::GetLocalizedAssetAsync<Sprite>(flags, *settings.FindLocale("en"));
  auto french = app::LocalizedAssetLookup::GetLocalizedAssetAsync<Sprite>(flags, *settings.FindLocale("fr"));
  ASSERT_TRUE(PumpUntil(pump, [&] { return german.IsDone() && english.IsDone() && french.IsDone(); }));
  ASSERT_NE(german.Result(), nullptr);
  ASSERT_NE(english.Result(), nullptr);
  EXPECT_EQ(german.Result()->rect.width, 5.0f);
  EXPECT_EQ(english.Result()->rect.width, 3.0f);
  EXPECT_EQ(settings.SelectedLocale().code, "en") << "looking up another language selects nothing";

  ASSERT_NE(french.Result(), nullptr);
  // Width 3 is the English picture; 5 would mean the fallback took the German one instead of the
  // default locale's.
  EXPECT_EQ(french.Result()->rect.width, 3.0f) << "a language without its own picture falls back to the default one";

  // No locale has a "Banner" entry, so falling back to "en" finds nothing either. The message
  // still has to name "de", the locale that was asked for.
  auto missing = app::LocalizedAssetLookup::GetLocalizedAssetAsync<Sprite>({"Flags", "Banner"}, *settings.FindLocale("de"));
  ASSERT_TRUE(PumpUntil(pump, [&] { return missing.IsDone(); }));
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  auto task = missing.Task();
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No asset for the entry \"Banner\" of the asset table \"Flags\" in \"de\"");
  }
  settings.Reset();
  AssetStore::Main().Reset();
}
