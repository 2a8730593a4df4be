#include "app/layouts/AddonScreenLayout.h"

#include "app/layouts/Style.h"
#include "app/systems/ButtonZoom.h"
#include "app/widgets/FixedScrollRect.h"
#include "app/widgets/ImagesScrollRect.h"
#include "app/widgets/PageDots.h"
#include "app/widgets/ScrollRectWithEvents.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace app {

using namespace style;

namespace {

constexpr float kStripWidth = 1080.0f;
constexpr float kStripHeight = 620.0f;

ImagesScrollRect* BuildPictureStrip(engine::GameObject* root) {
  // Pages snap so that their centre lies on the strip's pivot: the pivot is the strip's centre.
  auto* strip = Object("imagesScrollRect", root, {0, 1}, {1, 1}, {0, -230 - kStripHeight / 2}, {0, kStripHeight});
  auto* catcher = strip->AddComponent<engine::ui::Image>();
  catcher->color = {0, 0, 0, 0};  // the whole strip takes drags, between pictures too
  strip->AddComponent<engine::ui::RectMask2D>();
  auto* content = Object("content", strip, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, kStripHeight}, {0.0f, 0.5f});
  auto* row = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  auto* fitter = content->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->horizontalFit = engine::ui::FitMode::PreferredSize;

  auto* scroll = strip->AddComponent<ScrollRectWithEvents>();
  scroll->content = content;
  scroll->horizontal = true;
  scroll->vertical = false;
  // Only the snapping glide moves the strip after a release.
  scroll->inertia = false;
  scroll->movementType = engine::ui::MovementType::Unrestricted;
  strip->AddComponent<FixedScrollRect>();
  auto* images = strip->AddComponent<ImagesScrollRect>();
  images->imageTemplate = BuildAddonPicture;
  return images;
}

}  // namespace

AssetImageLoader* BuildAddonPicture(engine::GameObject* parent) {
  auto* page = Object("AssetImageLoader", parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kStripWidth, kStripHeight});
  auto* element = page->AddComponent<engine::ui::LayoutElement>();
  element->preferredWidth = kStripWidth;
  element->preferredHeight = kStripHeight;
  auto* frame = Object("frame", page, {0, 0}, {1, 1}, {0, 0}, {-96, -20});
  Panel(frame, kSurface, 32, true)->raycastTarget = false;
  auto* picture = Object("image", frame, {0, 0}, {1, 1}, {0, 0}, {-16, -16});
  auto* image = picture->AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  image->SetAlpha(0.0f);
  auto* loader = page->AddComponent<AssetImageLoader>();
  loader->image = image;
  return loader;
}

AddonScreenView* BuildAddonScreenView(engine::GameObject* parent) {
  auto* root = ViewRoot("AddonScreenView", parent);
  auto* bar = Object("titleBar", root, {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1.0f});
  Panel(bar, kSurface, 0.0f, true)->raycastTarget = false;
  auto* back = IconButton("backButton", bar, {0, 0.5f}, {100, 0}, 130, "Assets/UI/back.png");
  auto* name = Object("addonNameText", bar, {0, 0}, {1, 1}, {40, 0}, {-300, -20});
  auto* nameText = Label(name, "", 58, kText, engine::TextAnchor::MiddleCenter, true);
  nameText->enableAutoSizing = true;
  nameText->fontSizeMin = 36;
  nameText->fontSizeMax = 58;

  auto* images = BuildPictureStrip(root);
  auto* dotsObject = Object("pageDots", root, {0, 1}, {1, 1}, {0, -230 - kStripHeight - 40}, {0, 40});
  auto* dots = dotsObject->AddComponent<PageDots>();
  dots->scrollRect = images->ScrollRect();
  dots->activeColor = kAccent;

  // The description scrolls on its own between the strip and the buttons.
  // 950 units clear of the top (bar, strip, dots), 260 of the bottom (the buttons).
  auto* descriptionScroll = Object("descriptionScroll", root, {0, 0}, {1, 1}, {0, (260 - 950) / 2.0f}, {-96, -1210});
  auto* descriptionCatcher = descriptionScroll->AddComponent<engine::ui::Image>();
  descriptionCatcher->color = {0, 0, 0, 0};
  descriptionScroll->AddComponent<engine::ui::RectMask2D>();
  auto* description = Object("descriptionText", descriptionScroll, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1.0f});
  auto* descriptionText = Label(description, "", 40, kTextMuted, engine::TextAnchor::UpperLeft);
  descriptionText->lineSpacing = 1.15f;
  auto* descriptionFitter = description->AddComponent<engine::ui::ContentSizeFitter>();
  descriptionFitter->verticalFit = engine::ui::FitMode::PreferredSize;
  auto* descriptionScrollRect = descriptionScroll->AddComponent<engine::ui::ScrollRect>();
  descriptionScrollRect->content = description;
  descriptionScrollRect->horizontal = false;
  descriptionScrollRect->vertical = true;

  auto* versions = Button("versionsButton", root, {0, 0}, {0, 0}, {48 + 200, 150}, {400, 170}, "AddonPage/Versions",
                          kSurfaceRaised, "Assets/UI/versions.png");
  auto* install = Button("installButton", root, {1, 0}, {1, 0}, {-48 - 270, 150}, {540, 170}, "AddonPage/Install",
                         kAccent, "Assets/UI/download.png");

  auto* view = root->AddComponent<AddonScreenView>();
  view->addonNameText = nameText;
  view->backButton = back;
  view->versionsButton = versions;
  view->installButton = install;
  view->imagesScrollRect = images;
  view->descriptionText = descriptionText;
  view->descriptionScroll = descriptionScrollRect;
  return view;
}

}  // namespace app
