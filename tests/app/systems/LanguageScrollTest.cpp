#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/layouts/SettingsScreenLayout.h"
#include "app/systems/LanguageScroll.h"
#include "app/systems/LanguageScrollImage.h"
#include "app/widgets/FixedScrollRect.h"
#include "app/widgets/ScrollRectWithEvents.h"
#include "engine/content/AssetStore.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/app/screens/TempAssets.h"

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

constexpr float kSpacing = 300.0f;

class LanguageScrollTest : public ::testing::Test {
 protected:
  LanguageScrollTest() {
    Log::AddSink(log);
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
    Log::RemoveSink(log);
  }

  static LocalizationSettings& Settings() { return LocalizationSettings::Main(); }

  // A row whose flags sit 300 units apart along x, the first at the content's origin, as a
  // horizontal layout would place them; the row's origin is its snap place.
  app::LanguageScroll* BuildRow() {
    row = GameObject::Create("languageScroll");
    row->Transform().SetSizeDelta({600, 200});
    content = GameObject::Create("content", row);
    content->Transform().SetSizeDelta({0, 0});
    scroll = row->AddComponent<app::ScrollRectWithEvents>();
    scroll->content = Ref<GameObject>(content);
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = ui::MovementType::Unrestricted;
    pager = row->AddComponent<app::FixedScrollRect>();
    auto* languageScroll = row->AddComponent<app::LanguageScroll>();
    languageScroll->_imageTemplate = [](GameObject* parent) {
      const int index = parent->Transform().childCount();
      auto* flag = GameObject::Create("LanguageScrollImage", parent);
      flag->Transform().SetAnchoredPosition({kSpacing * static_cast<float>(index), 0});
      flag->AddComponent<ui::Image>();
      auto* item = flag->AddComponent<app::LanguageScrollImage>();
      item->image = flag->AddComponent<app::ImageSpriteController>();
      return item;
    };
    Settings().SelectedLocaleChanged.Add([this](const Locale& locale) { selections.push_back(locale.code); });
    return languageScroll;
  }

  app::LanguageScroll* BuildWiredRow(const char* selected) {
    Settings().SetSelectedLocale(selected);
    auto* languageScroll = BuildRow();
    languageScroll->Initialize();
    EXPECT_TRUE(PumpUntil(pump, [&] { return languageScroll->IsWired(); }));
    pump.Frames(2);
    return languageScroll;
  }

  // The content's local position: where its pivot lies in the row.
  float X() const { return content->Transform().AnchorReference().x + content->Transform().anchoredPosition.x; }

  // A drag through the scroll view's own handlers, as the event system delivers one: pressed at
  // (500, 500), moved by each offset along x in turn, released at the last.
  void Drag(const std::vector<float>& offsets) {
    ui::PointerEventData e;
    e.pressPosition = {500, 500};
    e.position = e.pressPosition;
    scroll->OnInitializePotentialDrag(e);
    scroll->OnBeginDrag(e);
    for (float dx : offsets) {
      e.position = {500 + dx, 500};
      scroll->OnDrag(e);
      dragSelections.push_back(selections);
      pump.Frame();
    }
    scroll->OnEndDrag(e);
  }

  bool Settled() const { return !pager->LerpTo().has_value(); }

  FramePump pump;
  TempAssets assets;
  Log::ScopedStderr quiet{false};
  std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
  GameObject* row = nullptr;
  GameObject* content = nullptr;
  app::ScrollRectWithEvents* scroll = nullptr;
  app::FixedScrollRect* pager = nullptr;
  std::vector<std::string> selections;
  std::vector<std::vector<std::string>> dragSelections;
};

TEST_F(LanguageScrollTest, ThreeLocalesWithTheSecondSelectedGiveThreeFlagsAndTheRowOnTheSecond) {
  auto* languageScroll = BuildWiredRow("ru");

  ASSERT_EQ(pager->ChildCount(), 3);
  EXPECT_EQ(pager->currentChild(), 1);
  EXPECT_EQ(X(), -kSpacing) << "the second flag sits at the snap place";
  EXPECT_TRUE(Settled()) << "no glide carries the row off the placed flag";
  EXPECT_TRUE(selections.empty()) << "placing the row on the current language sets nothing";
  EXPECT_EQ(Settings().SelectedLocale().code, "ru");
  const char* codes[] = {"en", "ru", "de"};
  for (int i = 0; i < 3; ++i) {
    auto* flag = content->Transform().GetChild(i)->gameObject().GetComponent<app::LanguageScrollImage>();
    EXPECT_EQ(flag->ShownLocale().code, codes[i]);
    auto shown = flag->image->Sprite();
    ASSERT_NE(shown, nullptr) << codes[i];
    // Its own copy: not the picture the asset store hands out.
    auto stored = AssetStore::Main().LoadAssetAsync<Sprite>(std::string("Assets/Flags/") + codes[i] + ".png");
    ASSERT_TRUE(PumpUntil(pump, [&] { return stored.IsDone(); }));
    EXPECT_NE(shown, stored.Result());
    EXPECT_NE(shown->texture, stored.Result()->texture);
    EXPECT_EQ(shown->texture->Width(), 3);
    stored.Release();
  }
  EXPECT_TRUE(languageScroll->IsWired());
}

TEST_F(LanguageScrollTest, DragsChangeTheLanguageAsTheyPassFlagsAndWhereTheRowSettles) {
  struct Case {
    const char* name;
    std::vector<float> offsets;
    std::vector<std::string> duringDrag;  // selections after the last drag event
    std::vector<std::string> afterSettling;
    float restingX;
  } cases[] = {
      // 80 percent of the way to the second flag makes it current; the release goes one further.
      {"past one flag", {-100, -250}, {"ru"}, {"ru", "de"}, -2 * kSpacing},
      // Past both: the last flag is current at release and stays so.
      {"past two flags", {-250, -400, -550}, {"ru", "de"}, {"ru", "de"}, -2 * kSpacing},
      // Out and back to the press point: nothing is selected at all.
      {"back to the start", {-100, -200, -50, 0}, {}, {}, 0},
      // Past a flag and back: its language comes and goes, the first one is kept.
      {"past a flag and back", {-250, 0}, {"ru", "en"}, {"ru", "en"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWiredRow("en");
    Drag(c.offsets);
    EXPECT_EQ(dragSelections.back(), c.duringDrag);
    ASSERT_TRUE(PumpUntil(pump, [&] { return Settled(); }, 200));
    EXPECT_EQ(selections, c.afterSettling);
    EXPECT_EQ(X(), c.restingX);
    EXPECT_EQ(Settings().SelectedLocale().code, c.afterSettling.empty() ? "en" : c.afterSettling.back());

    GameObject::Destroy(row);
    row = nullptr;
    pump.Frame();
    Settings().SelectedLocaleChanged.Clear();
    selections.clear();
    dragSelections.clear();
  }
}

TEST_F(LanguageScrollTest, ASelectedLocaleMissingFromTheListLeavesTheRowUnplacedAndUnwired) {
  Settings().SetSelectedLocale("de");
  auto* languageScroll = BuildRow();
  languageScroll->Initialize();
  // The flags are on their way; meanwhile the localisation drops its tables and its selection,
  // so no selected language is among the available ones any more.
  Settings().Unload();
  pump.Frames(10);
  ASSERT_TRUE(PumpUntil(pump, [&] { return log->Contains(LogLevel::Error, "Language row:"); }));

  EXPECT_FALSE(languageScroll->IsWired());
  EXPECT_EQ(pager->ChildCount(), 3) << "the flags made so far stay";
  EXPECT_EQ(pager->currentChild(), 0);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "-1"));
  EXPECT_THROW(languageScroll->ChangeLanguageToActual(), std::out_of_range);

  // Not wired: moving the row selects nothing.
  pager->SetChild(2);
  EXPECT_TRUE(Settings().SelectedLocale().IsEmpty());
}

TEST_F(LanguageScrollTest, AnIndexOutsideTheLanguagesIsLoggedAndChangesNothing) {
  auto* languageScroll = BuildWiredRow("en");
  languageScroll->SetLanguage(7);
  languageScroll->SetLanguage(-1);
  EXPECT_EQ(Settings().SelectedLocale().code, "en");
  EXPECT_TRUE(log->Contains(LogLevel::Error, "no language at index 7"));
  EXPECT_THROW(pager->SetChild(3), std::out_of_range);
  EXPECT_EQ(pager->currentChild(), 0);
}

TEST_F(LanguageScrollTest, TheSettingsRowShowsNamedFlagsAndItsArrowsStepThroughTheLanguages) {
  row = GameObject::Create("SaveZone");
  row->Transform().SetSizeDelta({1080, 1760});
  auto* view = app::BuildSettingsScreenView(row);
  Settings().SelectedLocaleChanged.Add([this](const Locale& locale) { selections.push_back(locale.code); });
  auto* languageScroll = view->languageScroll;
  languageScroll->Initialize();
  ASSERT_TRUE(PumpUntil(pump, [&] { return languageScroll->IsWired(); }));
  auto* flags = languageScroll->ScrollRect()->ScrollRect()->Content();
  ASSERT_EQ(flags->childCount(), 3);
  auto* second = flags->GetChild(1)->gameObject().GetComponent<app::LanguageScrollImage>();
  EXPECT_EQ(second->nameText->GetText(), "Русский");

  auto* card = view->gameObject().FindChild("languageCard");
  auto* next = card->FindChild("nextLanguageButton")->GetComponent<ui::Button>();
  auto* previous = card->FindChild("previousLanguageButton")->GetComponent<ui::Button>();
  previous->onClick.Invoke();
  next->onClick.Invoke();
  next->onClick.Invoke();
  next->onClick.Invoke();
  EXPECT_EQ(selections, (std::vector<std::string>{"ru", "de"})) << "no step past either end";
  ASSERT_TRUE(PumpUntil(pump, [&] { return !languageScroll->ScrollRect()->LerpTo(); }, 200));
  // The current flag's centre rests on the row's centre, inside the selection frame.
  auto* selected = flags->GetChild(2);
  Vec2 centre = selected->TransformPoint(selected->rect().center());
  auto& rowTransform = languageScroll->gameObject().Transform();
  Vec2 rowCentre = rowTransform.TransformPoint(rowTransform.rect().center());
  EXPECT_NEAR(centre.x, rowCentre.x, 0.5f);
}

}  // namespace
