#include "app/addons/OpenAddon/OpenAddonScreenView.h"

#include <memory>
#include <string>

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
}

engine::Task<void> OpenAddonScreenView::ReportProgress(float expProgress) {
  auto value = std::make_shared<float>(0.0f);
  auto* text = progressValueText;
  auto count = engine::TweenFloat(
      *this, [value] { return *value; },
      [value, text](float v) {
        *value = v;
        float percent = v * 100.0f;
        if (text) text->SetText(std::to_string(static_cast<int>(percent)));
      },
      expProgress, 1.0f);
  co_await count->AsTask(DestroyToken());
}

void OpenAddonScreenView::ActivateButtonIfSucces() {
  openAddonButton->gameObject().SetActive(true);
  rateUsButton->gameObject().SetActive(true);
}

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
