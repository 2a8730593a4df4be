#include "app/layouts/OpenAddonScreenLayout.h"

#include "app/layouts/Style.h"
#include "app/systems/ButtonZoom.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace app {

using namespace style;

OpenAddonScreenView* BuildOpenAddonScreenView(engine::GameObject* parent) {
  auto* root = ViewRoot("OpenAddonScreenView", parent);
  auto* back = TitleBar(root, "OpenAddon/Title");
  auto* share = IconButton("shareButton", root->FindChild("titleBar"), {1, 0.5f}, {-100, 0}, 130,
                           "Assets/UI/share.png", kSecondary);

  auto* ring = Object("progressRing", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {620, 620});
  auto* ringImage = Panel(ring, kSurface, 310, true);
  ringImage->outlineWidth = 14;
  ringImage->outlineColor = kAccent;
  ringImage->raycastTarget = false;
  // The number stays a bare integer; the sign beside it is decoration.
  // Number and sign sit side by side, centred together whatever the number's width.
  auto* countRow = Object("countRow", ring, {0, 0}, {1, 1}, {0, 10}, {-80, 0});
  auto* row = countRow->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->spacing = 12;
  auto* progress = Object("progressValueText", countRow, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* progressText = Label(progress, "0", 200, kText, engine::TextAnchor::MiddleCenter, true);
  progressText->wrap = false;
  auto* percent = Object("percentSign", countRow, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Label(percent, "%", 80, kTextMuted, engine::TextAnchor::MiddleCenter, true)->wrap = false;

  auto* open = Button("openAddonButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {820, 200}, "OpenAddon/Open",
                      kAccent, "Assets/UI/check.png");
  auto* rateUs = Button("rateUsButton", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {820, 180}, "OpenAddon/RateUs",
                        kSurfaceRaised, "Assets/UI/star.png");
  open->gameObject().SetActive(false);
  rateUs->gameObject().SetActive(false);

  auto* view = root->AddComponent<OpenAddonScreenView>();
  view->backButton = back;
  view->shareButton = share;
  view->openAddonButton = open;
  view->rateUsButton = rateUs;
  view->progressValueText = progressText;
  view->messageBoxLocalizedMessages = NativeMessageBoxLocalizedMessages::FromTable("Messages");
  view->ResetProgressText();
  return view;
}

}  // namespace app
