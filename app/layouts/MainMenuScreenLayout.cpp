#include "app/layouts/MainMenuScreenLayout.h"

#include "app/layouts/Style.h"
#include "app/systems/ButtonZoom.h"

namespace app {

using namespace style;

MainMenuScreenView* BuildMainMenuScreenView(engine::GameObject* parent) {
  auto* root = ViewRoot("MainMenuScreenView", parent);
  auto* logo = Object("logo", root, {0.5f, 1}, {0.5f, 1}, {0, -330}, {380, 380});
  Icon(logo, "Assets/UI/logo.png");
  auto* name = Object("appNameText", root, {0, 1}, {1, 1}, {0, -600}, {-120, 130});
  LocalizedLabel(name, "UI", "App/Name", 88, kText, engine::TextAnchor::MiddleCenter, true);

  auto* addons = Button("addonListButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {820, 200}, "MainMenu/Addons",
                        kAccent, "Assets/UI/list.png");
  auto* instructions = Button("instructionButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {820, 200},
                              "MainMenu/Instructions", kSecondary, "Assets/UI/info.png");
  auto* settings = Button("settingsButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -440}, {820, 200},
                          "MainMenu/Settings", kSurfaceRaised, "Assets/UI/settings.png");
  auto* sound = Switch("soundToggle", root, {1, 1}, {-120, -120}, "Assets/UI/sound_off.png", "Assets/UI/sound_on.png");

  auto* view = root->AddComponent<MainMenuScreenView>();
  view->addonListButton = addons;
  view->instructionButton = instructions;
  view->settingsButton = settings;
  view->soundToggle = sound;
  return view;
}

}  // namespace app
