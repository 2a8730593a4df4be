#include "app/systems/LanguageScroll.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace app {

void LanguageScroll::Awake() {
  _scrollRect = gameObject().GetComponent<engine::ui::ScrollRect>();
  if (_scrollRect) {
    _scrollRect->vertical = false;
    _scrollRect->horizontal = true;
    // The row keeps itself on its flags by snapping; no rubber band against a changing size.
    _scrollRect->movementType = engine::ui::MovementType::Unrestricted;
  }
}

int LanguageScroll::ChildCount() const {
  if (!_scrollRect || !_scrollRect->Content()) return 0;
  return _scrollRect->Content()->childCount();
}

void LanguageScroll::Initialize() {
  auto task = InitializeAsync();
  task.OnCompleted([task] {
    task.MarkObserved();
    if (!task.IsFaulted()) return;
    try {
      std::rethrow_exception(task.Error());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Language row: ") + e.what());
    } catch (...) {
      engine::Log::Error("Language row: unknown failure");
    }
  });
}

engine::Task<void> LanguageScroll::InitializeAsync() {
  auto token = DestroyToken();
  co_await engine::LocalizationSettings::Instance().InitializationOperation();
  if (token.IsCancellationRequested()) co_return;
  co_await CreateFlags();
  if (token.IsCancellationRequested()) co_return;
  ChangeLanguageToActual();
  // Subscribed after placing the row, so placing it does not set the language again.
  _subscription = OnCurrentChildChanged.Add([this](int index) { SetLanguage(index); });
}

engine::Task<void> LanguageScroll::CreateFlags() {
  auto token = DestroyToken();
  auto& settings = engine::LocalizationSettings::Instance();
  co_await settings.InitializationOperation();
  if (token.IsCancellationRequested()) co_return;
  if (!_scrollRect || !_scrollRect->Content() || !_imageTemplate) throw std::logic_error("row has no content or template");
  auto* content = &_scrollRect->Content()->gameObject();
  std::vector<engine::Task<void>> tasks;
  for (const auto& locale : settings.AvailableLocales()) {
    auto* flag = _imageTemplate(content);
    flag->gameObject().Transform().SetAsLastSibling();
    tasks.push_back(flag->SetLocale(locale));
  }
  PlaceChildren();
  co_await engine::WhenAll(std::move(tasks));
}

void LanguageScroll::PlaceChildren() {
  auto* content = _scrollRect->Content();
  const int count = content->childCount();
  content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  content->SetPivot({0.0f, 0.5f});
  content->SetSizeDelta({cellWidth * static_cast<float>(count), content->SizeDelta().y});
  auto children = content->gameObject().Children();
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    auto& t = children[static_cast<size_t>(i)]->Transform();
    t.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    t.SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * cellWidth, t.AnchoredPosition().y});
  }
}

void LanguageScroll::ChangeLanguageToActual() {
  auto& settings = engine::LocalizationSettings::Instance();
  const auto& locales = settings.AvailableLocales();
  auto it = std::find(locales.begin(), locales.end(), settings.SelectedLocale());
  const int index = it == locales.end() ? -1 : static_cast<int>(it - locales.begin());
  SetChild(index);
}

void LanguageScroll::SetLanguage(int index) {
  auto& settings = engine::LocalizationSettings::Instance();
  const auto& locales = settings.AvailableLocales();
  if (index < 0 || index >= static_cast<int>(locales.size())) {
    engine::Log::Error("Language row: no language at index " + std::to_string(index));
    return;
  }
  const engine::Locale locale = locales[static_cast<size_t>(index)];
  if (settings.SelectedLocale() == locale) return;
  settings.SetSelectedLocale(locale);
}

void LanguageScroll::SetChild(int index) {
  const int count = ChildCount();
  if (index < 0 || index >= count)
    throw std::out_of_range("child index " + std::to_string(index) + " outside 0.." + std::to_string(count - 1));
  _scrollRect->StopMovement();
  auto* content = _scrollRect->Content();
  content->SetAnchoredPosition({PositionOf(index), content->AnchoredPosition().y});
  if (index != _currentChild) {
    _currentChild = index;
    OnCurrentChildChanged.Invoke(index);
  }
}

int LanguageScroll::NearestChild() const {
  const int count = ChildCount();
  if (count == 0) return -1;
  const float x = _scrollRect->Content()->AnchoredPosition().x;
  const int index = static_cast<int>(std::lround(-x / cellWidth - 0.5f));
  return std::clamp(index, 0, count - 1);
}

void LanguageScroll::LateUpdate() {
  if (!_scrollRect || !_scrollRect->Content() || ChildCount() == 0 || _currentChild < 0) return;
  const int nearest = NearestChild();
  if (nearest != _currentChild) {
    _currentChild = nearest;
    OnCurrentChildChanged.Invoke(nearest);
  }
  if (_scrollRect->IsDragging()) return;
  if (std::fabs(_scrollRect->Velocity().x) > snapVelocity) return;
  _scrollRect->StopMovement();
  auto* content = _scrollRect->Content();
  const float target = PositionOf(_currentChild);
  const float x = content->AnchoredPosition().x;
  const float step = std::min(1.0f, engine::Time::UnscaledDeltaTime() * snapSpeed);
  const float next = std::fabs(target - x) < 0.5f ? target : x + (target - x) * step;
  if (next != x) content->SetAnchoredPosition({next, content->AnchoredPosition().y});
}

}  // namespace app
