#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "app/systems/LanguageScrollImage.h"
#include "app/widgets/FixedScrollRect.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

// The settings' row of flags, one per available language, on a snapping scroll view: the flag the
// row makes current (while dragging past flags and when it settles) becomes the selected language.
// Needs a ScrollRectWithEvents and a FixedScrollRect on the same object, added before it.
class LanguageScroll : public engine::Component {
 public:
  // Builds one flag under the given parent (the row's content), placed by the content's layout.
  std::function<LanguageScrollImage*(engine::GameObject*)> _imageTemplate;

  void Awake() override;
  void OnDestroy() override;

  // Starts building and wiring the row and returns at once; a failure is logged.
  void Initialize();
  engine::Task<void> InitializeAsync();
  engine::Task<void> CreateFlags();
  // Places the row on the selected language; throws std::out_of_range when it is not in the list.
  void ChangeLanguageToActual();
  // Selects the language at `index` of the available list; an index outside it is logged.
  void SetLanguage(int index);

  FixedScrollRect* ScrollRect() const { return _scrollRect.Get(); }
  bool IsWired() const { return _subscription.has_value(); }

 private:
  engine::Ref<FixedScrollRect> _scrollRect;
  std::optional<uint64_t> _subscription;
};

}  // namespace app
