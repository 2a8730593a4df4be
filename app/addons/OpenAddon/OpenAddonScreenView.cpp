#include "app/addons/OpenAddon/OpenAddonScreenView.h"

#include <memory>
#include <string>

#include "app/widgets/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/Tweener.h"

namespace app {

void OpenAddonScreenView::SetupEventListeners(std::function<void()> onBackButtonClicked,
                                              std::function<void()> onOpenAddonButtonClicked,
                                              std::function<void()> onRateUsButtonClicked,
                                              std::function<void()> onShareButtonClicked) {
  backButton->onClick.Add(std::move(onBackButtonClicked));
  openAddonButton->onClick.Add(std::move(onOpenAddonButtonClicked));
  rateUsButton->onClick.Add(std::move(onRateUsButtonClicked));
  shareButton->onClick.Add(std::move(onShareButtonClicked));
  ResetProgressText();
}

void OpenAddonScreenView::ResetProgressText() {
  if (progressValueText) progressValueText->SetText("0");
  if (progressRing) progressRing->SetProgress(0.0f);
}

namespace {

void Say(engine::ui::Text* text, const char* entry) {
  if (text) BindLocalizedText(text, "UI", entry);
}

}  // namespace

engine::Task<void> OpenAddonScreenView::ReportProgress(float expProgress) {
  auto value = std::make_shared<float>(0.0f);
  auto* text = progressValueText;
  auto* ring = progressRing;
  auto count = engine::TweenFloat(
      *this, [value] { return *value; },
      [value, text, ring](float v) {
        *value = v;
        int percent = static_cast<int>(v * 100.0f);
        if (text) text->SetText(std::to_string(percent));
        if (ring) ring->SetProgress(static_cast<float>(percent) / 100.0f);
      },
      expProgress, 1.0f);
  co_await count->AsTask(DestroyToken());
}

void OpenAddonScreenView::ActivateButtonIfSucces() {
  openAddonButton->gameObject().SetActive(true);
  rateUsButton->gameObject().SetActive(true);
  Say(titleText, "OpenAddon/TitleReady");
  Say(statusText, "OpenAddon/Ready");
}

void OpenAddonScreenView::ShowCopyFailed() {
  if (progressRing) progressRing->SetProgress(0.0f);
  Say(titleText, "OpenAddon/TitleFailed");
  Say(statusText, "OpenAddon/Failed");
}

void OpenAddonScreenView::ShowHandedToGame() { Say(statusText, "OpenAddon/Opened"); }

void OpenAddonScreenView::RemoveEventListeners() {
  backButton->onClick.Clear();
  openAddonButton->onClick.Clear();
  rateUsButton->onClick.Clear();
  shareButton->onClick.Clear();
}

void OpenAddonScreenView::Dispose() {
  RemoveEventListeners();
  UIView::Dispose();
}

}  // namespace app
