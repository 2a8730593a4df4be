#include "app/systems/LanguageScroll.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/content/LocalizationSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace app {

void LanguageScroll::Awake() { _scrollRect = GetComponent<FixedScrollRect>(); }

void LanguageScroll::OnDestroy() {
  // The pager may go first when the whole object goes.
  if (auto* pager = _scrollRect.Get(); pager && _subscription) pager->OnCurrentChildChanged.Remove(*_subscription);
  _subscription.reset();
}

void LanguageScroll::Initialize() {
  auto task = InitializeAsync();
  // The task runs this itself, so a weak link is enough; a strong one would keep a run torn down
  // before it ended alive for ever.
  std::weak_ptr<engine::detail::TaskState<void>> weak = task.State();
  task.OnCompleted([weak] {
    auto state = weak.lock();
    if (!state) return;
    state->MarkObserved();
    if (!state->IsFaulted()) return;
    try {
      std::rethrow_exception(state->Error());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Language row: ") + e.what());
    } catch (...) {
      engine::Log::Error("Language row: unknown failure");
    }
  });
}

engine::Task<void> LanguageScroll::InitializeAsync() {
  auto token = DestroyToken();
  co_await engine::LocalizationSettings::Main().InitializationOperation();
  if (token.IsCancellationRequested()) co_return;
  co_await CreateFlags();
  if (token.IsCancellationRequested()) co_return;
  ChangeLanguageToActual();
  // Subscribed after placing the row, so placing it does not set the language again.
  _subscription = _scrollRect.Get()->OnCurrentChildChanged.Add([this](int index) { SetLanguage(index); });
}

engine::Task<void> LanguageScroll::CreateFlags() {
  auto token = DestroyToken();
  auto& settings = engine::LocalizationSettings::Main();
  co_await settings.InitializationOperation();
  if (token.IsCancellationRequested()) co_return;
  auto* pager = _scrollRect.Get();
  if (!pager || !pager->ScrollRect() || !pager->ScrollRect()->Content() || !_imageTemplate)
    throw std::logic_error("row has no snapping scroll view, content or flag template");
  auto* content = &pager->ScrollRect()->Content()->gameObject();
  std::vector<engine::Task<void>> tasks;
  for (const auto& locale : settings.AvailableLocales()) {
    auto* flag = _imageTemplate(content);
    flag->gameObject().Transform().SetAsLastSibling();
    tasks.push_back(flag->SetLocale(locale));
  }
  co_await engine::WhenAll(std::move(tasks));
}

void LanguageScroll::ChangeLanguageToActual() {
  auto& settings = engine::LocalizationSettings::Main();
  const auto& locales = settings.AvailableLocales();
  auto it = std::find(locales.begin(), locales.end(), settings.SelectedLocale());
  const int index = it == locales.end() ? -1 : static_cast<int>(it - locales.begin());
  // The flags' places must be current before the row is put on one of them.
  auto* pager = _scrollRect.Get();
  if (!pager) throw std::logic_error("row has no snapping scroll view");
  if (auto* content = pager->ScrollRect() ? pager->ScrollRect()->Content() : nullptr)
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  pager->SetChild(index);
  // A glide the new flags started towards the first one would carry the row away again.
  pager->UpdatePositionOfLerpTo();
}

void LanguageScroll::SetLanguage(int index) {
  auto& settings = engine::LocalizationSettings::Main();
  const auto& locales = settings.AvailableLocales();
  if (index < 0 || index >= static_cast<int>(locales.size())) {
    engine::Log::Error("Language row: no language at index " + std::to_string(index));
    return;
  }
  settings.SetSelectedLocale(locales[static_cast<size_t>(index)]);
}

}  // namespace app
