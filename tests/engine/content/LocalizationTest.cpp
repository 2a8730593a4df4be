/*
 * Exercises the process-wide localisation settings end to end: content files are written to a
 * temporary folder, a worker loads them, and the result reaches the main thread when the fixture
 * pumps frames or a caller waits. The tests then look up texts and sprites, switch languages and
 * count the captured log lines. Since the settings and the preference store outlive a test, the
 * fixture resets both before and after it. Options such as the system language have to be set
 * before the load completes, because that is when the starting language is chosen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>

#include "TempAssets.h"
#include "engine/content/AssetStore.h"
#include "engine/content/DecodeWorker.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/content/LocalizedString.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

using namespace engine;
using content_test::PumpUntil;
using content_test::TempAssets;

namespace {

// Russian first and English as the default, so "first available" and "default" differ.
const char* kLocales = R"json({
  "default": "en",
  "locales": [
    { "code": "ru", "name": "Русский" },
    { "code": "en", "name": "English" },
    { "code": "pt-BR", "name": "Português (Brasil)" }
  ]
})json";

// The gaps are deliberate: they force lookups down the fallback chain. "pt" is not in the locale
// list, yet its text can be reached because "pt-BR" shortens to it.
const char* kUi = R"(table: UI

[Hello]
en: Hello
ru: Привет
pt-BR: Olá

[OnlyEnglish]
en: English only

[FromPortuguese]
en: English
pt: Português
)";

const char* kFlags = R"(table: Flags

[Flag]
en: Assets/Flags/en.png
ru: Assets/Flags/ru.png
)";

class LocalizationTest : public ::testing::Test {
 protected:
  // The content has to be on disk before anything starts a load. The system language "C" matches
  // no listed locale, so tests start in Russian, the first of the list, whatever machine they run
  // on.
  LocalizationTest() {
    assets.Write("content/locales.json", kLocales);
    assets.Write("content/strings/UI.txt", kUi);
    assets.Write("content/assets/Flags.txt", kFlags);
    PreferenceStore::Main().Load({});
    Settings().Reset();
    Settings().OverrideSystemLanguage("C");
  }
  // Runs before the members are destroyed, so the settings are reset while the temporary files and
  // the log capture still exist.
  ~LocalizationTest() override {
    Settings().Reset();
    PreferenceStore::Main().Load({});
  }

  static LocalizationSettings& Settings() { return LocalizationSettings::Main(); }

  // Pumps frames until the load has arrived, then calls Result() so that a failed load throws here
  // and not later as a puzzling wrong text. The assertion returns from this helper only, so the
  // calling test would carry on after a timeout.
  void Initialize() {
    Task<void> init = Settings().InitializationOperation();
    ASSERT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
    init.Result();
  }

  // Counts the lines of exactly this level that contain the fragment. Tests compare the count with
  // 1 rather than looking for a match, which also catches a message logged twice.
  size_t Count(LogLevel level, const std::string& fragment) {
    auto lines = log.Sink().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
      return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
  }

  // Members are built in this order, all before the constructor body, so the assets can be written
  // there and the log capture already covers the first load.
  Log::ScopedStderr quiet{false};
  FramePump pump;
  TempAssets assets;
  ScopedLogCapture log;
};

std::vector<std::string> Codes(const std::vector<Locale>& locales) {
  std::vector<std::string> codes;
  for (auto& l : locales) codes.push_back(l.code);
  return codes;
}

}  // namespace

TEST_F(LocalizationTest, InitializationCompletesOnAFrameAndListsTheLocalesInOrder) {
  Task<void> init = Settings().InitializationOperation();
  EXPECT_EQ(Settings().InitializationOperation().State(), init.State()) << "one operation for every caller";
  // After this the worker has finished, so the only step left is the one that a frame performs on
  // the main thread.
  DecodeWorker::Main().Drain();
  EXPECT_FALSE(Settings().IsInitialized()) << "the tables arrive through the main thread's queue";
  ASSERT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
  EXPECT_TRUE(Settings().IsInitialized());
  EXPECT_EQ(Codes(Settings().AvailableLocales()), (std::vector<std::string>{"ru", "en", "pt-BR"}));
  EXPECT_EQ(Settings().AvailableLocales()[2].name, "Português (Brasil)");
}

TEST_F(LocalizationTest, TextsFollowTheFallbackChain) {
  Initialize();
  struct Case {
    const char* locale;
    const char* entry;
    const char* expected;
  };
  const Case cases[] = {
      {"ru", "Hello", "Привет"},
      {"pt-BR", "Hello", "Olá"},
      {"pt-BR", "FromPortuguese", "Português"},  // pt-BR → pt
      {"pt-BR", "OnlyEnglish", "English only"},   // pt-BR → pt → en
      {"ru", "OnlyEnglish", "English only"},      // ru → en, the default
      {"ru", "Nowhere", "[Nowhere]"},
  };
  for (const auto& c : cases) {
    const Locale* locale = Settings().FindLocale(c.locale);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(Settings().GetLocalizedString("UI", c.entry, *locale), c.expected) << c.locale << " " << c.entry;
  }
  // An unknown table is treated like an unknown entry: the caller gets the key in brackets and no
  // exception.
  EXPECT_EQ(Settings().GetLocalizedString("No Such Table", "Hello"), "[Hello]");
}

TEST_F(LocalizationTest, EachMissingTextIsWarnedAboutOnce) {
  Initialize();
  const Locale ru = *Settings().FindLocale("ru");
  const Locale pt = *Settings().FindLocale("pt-BR");
  // Repeating the lookups shows that a warning is remembered per entry and locale. "Nowhere" is
  // asked for in one locale and gives 1, "OnlyEnglish" is missing in two and gives 2, and "Hello"
  // has a Russian text and gives 0.
  for (int i = 0; i < 3; ++i) {
    Settings().GetLocalizedString("UI", "Nowhere", ru);
    Settings().GetLocalizedString("UI", "OnlyEnglish", ru);
    Settings().GetLocalizedString("UI", "OnlyEnglish", pt);
    Settings().GetLocalizedString("UI", "Hello", ru);
  }
  EXPECT_EQ(Count(LogLevel::Warning, "\"Nowhere\""), 1u);
  EXPECT_EQ(Count(LogLevel::Warning, "\"OnlyEnglish\""), 2u) << "one per locale it is missing in";
  EXPECT_EQ(Count(LogLevel::Warning, "\"Hello\""), 0u);
}

TEST_F(LocalizationTest, SelectedLocaleChangedOnlyOnARealChange) {
  std::vector<std::string> changes;
  // Added before the load so that the choice of the starting language is seen as a change too.
  Settings().SelectedLocaleChanged.Add([&](const Locale& l) { changes.push_back(l.code); });
  Initialize();
  EXPECT_EQ(changes, (std::vector<std::string>{"ru"})) << "texts bound before the start-up catch up";
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Привет");

  Settings().SetSelectedLocale("pt-BR");
  // Selecting the current locale again raises no event. The unknown "xx" below logs an error and
  // leaves the selection alone, so neither call adds to the list of changes.
  Settings().SetSelectedLocale("pt-BR");
  Settings().SetSelectedLocale("xx");
  EXPECT_EQ(Count(LogLevel::Error, "\"xx\""), 1u);
  Settings().SetSelectedLocale(*Settings().FindLocale("en"));
  EXPECT_EQ(changes, (std::vector<std::string>{"ru", "pt-BR", "en"}));
  EXPECT_EQ(Settings().SelectedLocale().code, "en");
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Hello");
}

TEST_F(LocalizationTest, TheChosenLocaleSurvivesARestart) {
  const auto prefsFile = assets.Root() / "prefs.json";
  PreferenceStore::Main().Load(prefsFile);
  Initialize();
  Settings().SetSelectedLocale("pt-BR");

  // Restart: the store is read back from disk, and the other sources point elsewhere.
  PreferenceStore::Main().Load(prefsFile);
  Settings().Unload();
  // Both of these sources name available locales other than "pt-BR", so only the remembered
  // preference can produce the expected result.
  Settings().SetStartupLocale("en");
  Settings().OverrideSystemLanguage("ru_RU.UTF-8");
  Initialize();
  EXPECT_EQ(Settings().SelectedLocale().code, "pt-BR");
}

TEST_F(LocalizationTest, StartUpLocaleComesFromPreferenceThenOptionThenSystemThenFirst) {
  struct Case {
    const char* remembered;  // nullptr: nothing remembered
    const char* option;
    const char* system;
    const char* expected;
  };
  // Each row leaves out or spoils the stronger sources to let the next one decide. In the last row
  // the option "xx" is not available and is passed over, so the system's "pt_BR" gives "pt-BR".
  const Case cases[] = {
      {"en", "pt-BR", "ru_RU", "en"},
      {nullptr, "pt-BR", "en_GB", "pt-BR"},
      {nullptr, "", "pt_BR.UTF-8", "pt-BR"},
      {nullptr, "", "en_US.UTF-8@euro", "en"},
      {nullptr, "", "pt_PT", "pt-BR"},  // same language, other region
      {nullptr, "", "de_DE", "ru"},      // not available: the first of the list
      {nullptr, "", "C.UTF-8", "ru"},
      {"xx", "", "en_US", "en"},         // a stale remembered code is passed over
      {nullptr, "xx", "pt_BR", "pt-BR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.remembered ? c.remembered : "-") + " / " + c.option + " / " + c.system);
    // Settings and preferences are both cleared, or a choice from the previous row could decide
    // this one. The three sources are then filled in before WaitForCompletion, which settles the
    // starting language.
    Settings().Reset();
    PreferenceStore::Main().DeleteAll();
    if (c.remembered) PreferenceStore::Main().SetString(LocalizationSettings::kSelectedLocaleKey, c.remembered);
    Settings().SetStartupLocale(c.option);
    Settings().OverrideSystemLanguage(c.system);
    Settings().WaitForCompletion();
    EXPECT_EQ(Settings().SelectedLocale().code, c.expected);
  }
}

TEST_F(LocalizationTest, AMalformedTableIsReportedWithFileAndLineAndTheRestLoads) {
  // The bad line is the fifth, counting the table line and the blank line. The Russian text after
  // it must still load, so one mistake costs one line and not the entry.
  assets.Write("content/strings/Brankovar (Vellmoor).txt",
               "table: Brankovar (Vellmoor)\n"
               "\n"
               "[AddonName]\n"
               "en: Brankovar (Vellmoor)\n"
               "this line has no locale\n"
               "ru: Бранковар (Веллмур)\n");
  assets.Write("content/strings/Broken.txt", "[Entry]\nen: no table line\n");
  Initialize();
  EXPECT_EQ(Count(LogLevel::Error, "strings/Brankovar (Vellmoor).txt, line 5"), 1u);
  EXPECT_EQ(Count(LogLevel::Error, "strings/Broken.txt, line 1"), 1u);
  const Locale ru = *Settings().FindLocale("ru");
  EXPECT_EQ(Settings().GetLocalizedString("Brankovar (Vellmoor)", "AddonName", ru), "Бранковар (Веллмур)");
  EXPECT_EQ(Settings().GetLocalizedString("UI", "Hello", ru), "Привет");
}

TEST_F(LocalizationTest, TablesAndFoldersThatAreNoFilesAreReportedAndTheRestLoads) {
  // Opening a pipe for reading normally blocks until someone writes to it. The loader has to check
  // the file type before it opens anything, or this test would hang instead of failing.
  ASSERT_EQ(::mkfifo((assets.Root() / "content" / "strings" / "Pipe.txt").c_str(), 0644), 0);
  std::filesystem::create_directories(assets.Root() / "content" / "strings" / "Folder.txt");
  // The folder has to go first, because a file cannot be written under a name that a folder holds.
  std::filesystem::remove_all(assets.Root() / "content" / "assets");
  assets.Write("content/assets", "a file where the asset tables' folder belongs");
  Initialize();
  EXPECT_EQ(Count(LogLevel::Error, "cannot read strings/Pipe.txt: it is not a regular file"), 1u);
  EXPECT_EQ(Count(LogLevel::Error, "cannot read strings/Folder.txt: it is a folder, not a file"), 1u);
  EXPECT_EQ(Count(LogLevel::Error, "cannot read assets: it is not a folder"), 1u);
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Привет");
}

TEST_F(LocalizationTest, AnUnreadableLocaleListLeavesEnglish) {
  assets.Write("content/locales.json", "{\n  \"locales\": [\n    { \"code\": \"en\" },\n  ]\n}\n");
  Initialize();
  EXPECT_EQ(Count(LogLevel::Error, "locales.json, line 4"), 1u) << "the line after the trailing comma";
  EXPECT_EQ(Codes(Settings().AvailableLocales()), (std::vector<std::string>{"en"}));
  // The text tables load even though the locale list does not, so the entry still resolves in
  // English.
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Hello");
}

TEST_F(LocalizationTest, StringReferencesResolveNowOrOnceInitialized) {
  LocalizedString hello("UI", "Hello");
  // Nothing has called for the tables before this point: the asynchronous request itself starts
  // the load, and frames then complete it.
  Task<std::string> later = hello.GetLocalizedStringAsync();
  EXPECT_FALSE(later.IsCompleted());
  ASSERT_TRUE(PumpUntil(pump, [&] { return later.IsCompleted(); }));
  EXPECT_EQ(later.Result(), "Привет");
  EXPECT_TRUE(hello.GetLocalizedStringAsync().IsCompleted()) << "no wait once initialised";

  LocalizedString empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.GetLocalizedString(), "");
}

TEST_F(LocalizationTest, ASynchronousLookupFinishesTheLoadingAtOnce) {
  int changes = 0;
  Settings().SelectedLocaleChanged.Add([&](const Locale&) { ++changes; });
  Task<void> init = Settings().InitializationOperation();
  // No frame is pumped between the request and this lookup, so the lookup has to finish the load
  // on the calling thread. It also completes the operation that was handed out earlier.
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Привет");
  EXPECT_TRUE(init.IsCompleted());
  pump.Frames(2);  // the completion still queued for the main thread changes nothing
  EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, LocalizedAssetsLoadForTheGivenLocaleWithFallback) {
  // There is no flag for "pt-BR", neither in the table nor on disk, so its request goes through
  // "pt" to the default and loads en.png.
  assets.WritePng("Assets/Flags/en.png", 4, 2);
  assets.WritePng("Assets/Flags/ru.png", 4, 2);
  Initialize();
  const LocalizedAssetReference flag{"Flags", "Flag"};
  SpriteHandle ru = Settings().GetLocalizedAssetAsync<Sprite>(flag, *Settings().FindLocale("ru"));
  SpriteHandle pt = Settings().GetLocalizedAssetAsync<Sprite>(flag, *Settings().FindLocale("pt-BR"));
  // An unknown entry still gives a handle. It finishes as failed and carries an exception that
  // names the entry, so callers learn of the problem in the same way as of any failed load.
  SpriteHandle none = Settings().GetLocalizedAssetAsync<Sprite>({"Flags", "Banner"}, *Settings().FindLocale("ru"));
  ASSERT_TRUE(PumpUntil(pump, [&] { return ru.IsDone() && pt.IsDone() && none.IsDone(); }));
  ASSERT_EQ(ru.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(ru.Result()->key, "Assets/Flags/ru.png");
  EXPECT_EQ(pt.Result()->key, "Assets/Flags/en.png");
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
  try {
    std::rethrow_exception(none.OperationException());
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("\"Banner\""), std::string::npos) << e.what();
  }
  ru.Release();
  pt.Release();
}

TEST_F(LocalizationTest, ReloadingWhileAnOlderLoadIsQueuedGetsTheNewTables) {
  // Hold the worker so both loads queue up, the newer in front of the older.
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  // The job keeps its own copy of the shared future and occupies the worker until the promise is
  // fulfilled.
  DecodeWorker::Main().Submit([gate] { gate.wait(); });
  Settings().InitializationOperation();
  // Drops the first load while it is still waiting in the queue. The table is rewritten before the
  // second request, so the new greeting shows which load took effect.
  Settings().Unload();
  assets.Write("content/strings/UI.txt", "table: UI\n[Hello]\nen: Hi again\nru: Снова привет\n");
  Settings().InitializationOperation();
  release.set_value();
  DecodeWorker::Main().Drain();  // both loads have run; had the older one landed last, the wait below would hang
  Settings().WaitForCompletion();
  EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "Снова привет");
}

TEST_F(LocalizationTest, AFailedLoadCompletesEveryWaiterWithTheErrorAndLeavesEnglish) {
  struct Case {
    const char* name;
    bool synchronousFirst;  // a lookup waits on the main thread before the queued completion runs
  };
  for (const Case c : {Case{"awaited", false}, Case{"looked up at once", true}}) {
    SCOPED_TRACE(c.name);
    Settings().Reset();
    Settings().OverrideSystemLanguage("C");
    // Replaces the reading of files with a loader that throws, set after Reset and before the load
    // starts.
    Settings().SetDatabaseLoader([](const std::filesystem::path&) -> LocalizationDatabase {
      throw std::runtime_error("the tables went missing");
    });
    // The log is shared by both cases. Without this the second would count the first one's error
    // as well and find 2.
    log.Sink().Clear();
    Task<void> init = Settings().InitializationOperation();
    // The lookup meets the failure on the main thread and answers with the bracketed key rather
    // than throwing. The completion that is still queued must then not report the same error
    // again, which the count of 1 below checks.
    if (c.synchronousFirst) {
      EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "[Hello]");
    }
    ASSERT_TRUE(PumpUntil(pump, [&] { return init.IsCompleted(); }));
    // Anyone who awaits the operation gets the loader's exception, while plain lookups below go on
    // working with English as the only locale.
    EXPECT_THROW(init.Result(), std::runtime_error);
    EXPECT_EQ(Count(LogLevel::Error, "Localisation content could not be loaded: the tables went missing"), 1u);
    EXPECT_EQ(Codes(Settings().AvailableLocales()), (std::vector<std::string>{"en"}));
    EXPECT_EQ(LocalizedString("UI", "Hello").GetLocalizedString(), "[Hello]");
  }
}
