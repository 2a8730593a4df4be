#include "app/screens/StartGame/StartGameScreenView.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenFactories.h"

namespace app {

void StartGameScreenView::Awake() {
  UIView::Awake();
  ResetProgressText();
}

void StartGameScreenView::ResetProgressText() {
  if (progressValueText) progressValueText->SetText("0");
}

void StartGameScreenView::SetupEventListeners(std::function<void()> onStartButtonClicked) {
  _continueListener = continueButton->onClick.Add(std::move(onStartButtonClicked));
}

void StartGameScreenView::RemoveEventListeners() {
  // The view may already be gone (the start screen disposes it before its model does).
  if (IsDestroyed() || !continueButton) return;
  continueButton->onClick.Clear();
  _continueListener = 0;
}

engine::Task<void> StartGameScreenView::ReportProgress(float expProgress) {
  auto* text = progressValueText;
  // Every run of the number starts at 0, not at the value shown before.
  auto value = std::make_shared<float>(0.0f);
  auto tween = engine::TweenFloat(
      *this, [value] { return *value; },
      [value, text](float v) {
        *value = v;
        text->SetText(fmt::format("{0}", static_cast<int>(v * 100.0f)));
      },
      expProgress, 1.0f);
  co_await tween->AsTask();
}

void StartGameScreenView::ShowContinueButton() {
  continueButton->gameObject().SetActive(true);
  if (loadingText) loadingText->SetActive(false);
}

engine::Task<void> StartGameScreenView::Show() { return engine::CompletedTask(); }

}  // namespace app
