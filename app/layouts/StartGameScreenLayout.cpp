#include "app/layouts/StartGameScreenLayout.h"

#include "app/layouts/Style.h"
#include "app/systems/ButtonZoom.h"

namespace app {

using namespace style;

StartGameScreenView* BuildStartGameScreenView(engine::GameObject* parent) {
  auto* root = ViewRoot("StartGameScreenView", parent);
  auto* logo = Object("logo", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 380}, {520, 520});
  Icon(logo, "Assets/UI/logo.png");
  auto* name = Object("appNameText", root, {0, 0.5f}, {1, 0.5f}, {0, 40}, {-120, 140});
  LocalizedLabel(name, "UI", "App/Name", 96, kText, engine::TextAnchor::MiddleCenter, true);
  auto* loading = Object("loadingText", root, {0, 0.5f}, {1, 0.5f}, {0, -120}, {-120, 80});
  LocalizedLabel(loading, "UI", "Start/Loading", 44, kTextMuted);
  auto* progress = Object("progressValueText", root, {0, 0.5f}, {1, 0.5f}, {0, -260}, {-120, 160});
  auto* progressText = Label(progress, "0", 120, kAccent, engine::TextAnchor::MiddleCenter, true);
  auto* continueButton = Button("continueButton", root, {0.5f, 0}, {0.5f, 0}, {0, 360}, {640, 170},
                                "Start/Continue", kAccent);
  continueButton->gameObject().SetActive(false);

  auto* view = root->AddComponent<StartGameScreenView>();
  view->continueButton = continueButton;
  view->progressValueText = progressText;
  view->loadingText = loading;
  view->ResetProgressText();
  return view;
}

}  // namespace app
