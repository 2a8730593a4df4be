#include "app/layouts/SettingsScreenLayout.h"

#include "app/layouts/Style.h"
#include "app/systems/ButtonZoom.h"
#include "app/systems/LanguageScroll.h"
#include "app/systems/LanguageScrollImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace app {

using namespace style;

namespace {

LanguageScrollImage* BuildFlag(engine::GameObject* parent) {
  auto* flag = Object("LanguageScrollImage", parent, {0, 0.5f}, {0, 0.5f}, {}, {220, 150});
  auto* image = flag->AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->SetEnabled(false);  // shown once its picture has arrived
  auto* item = flag->AddComponent<LanguageScrollImage>();
  item->image = image;
  item->sprites = {"Flags", "Flag"};
  return item;
}

}  // namespace

SettingsScreenView* BuildSettingsScreenView(engine::GameObject* parent) {
  auto* root = ViewRoot("SettingsScreenView", parent);
  auto* back = TitleBar(root, "Settings/Title");

  auto* languageTitle = Object("languageTitle", root, {0, 0.5f}, {1, 0.5f}, {0, 330}, {-120, 90});
  LocalizedLabel(languageTitle, "UI", "Settings/Language", 56, kTextMuted);

  auto* row = Object("languageScroll", root, {0, 0.5f}, {1, 0.5f}, {0, 120}, {0, 240});
  Panel(row, kSurface, 0.0f);
  row->AddComponent<engine::ui::RectMask2D>();
  // The frame marks the snap place: the flag inside it is the selected language.
  auto* frame = Object("selectionFrame", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {250, 180});
  Panel(frame, kAccent, 18.0f);
  auto* content = Object("content", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 240}, {0, 0.5f});
  auto* scroll = row->AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::Ref<engine::GameObject>(content);
  scroll->viewport = engine::Ref<engine::GameObject>(row);
  auto* languageScroll = row->AddComponent<LanguageScroll>();
  languageScroll->_imageTemplate = BuildFlag;

  auto* privacy = Button("privacyPolicyButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {820, 200},
                         "Settings/PrivacyPolicy", kSecondary, "Assets/UI/info.png");

  auto* view = root->AddComponent<SettingsScreenView>();
  view->backButton = back;
  view->privacyPolicyButton = privacy;
  view->languageScroll = languageScroll;
  return view;
}

}  // namespace app
