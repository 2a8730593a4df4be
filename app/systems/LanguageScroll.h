#pragma once
#include <functional>
#include <optional>

#include "app/systems/LanguageScrollImage.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"

namespace app {

// The settings' row of flags, one per available language; the flag the row settles on (or passes
// during a drag) becomes the selected language. The row snaps one flag at a time.
class LanguageScroll : public engine::Component {
 public:
  // Builds one flag under the given parent (the row's content); its object is placed by the row.
  std::function<LanguageScrollImage*(engine::GameObject*)> _imageTemplate;
  float cellWidth = 260.0f;
  float snapSpeed = 12.0f;         // fraction per second towards the snapped place
  float snapVelocity = 300.0f;     // below this speed a released row starts snapping
  engine::Event<int> OnCurrentChildChanged;

  void Awake() override;
  void LateUpdate() override;

  // Starts building and wiring the row; returns at once.
  void Initialize();
  engine::Task<void> InitializeAsync();
  engine::Task<void> CreateFlags();
  void ChangeLanguageToActual();
  void SetLanguage(int index);

  // Makes the flag at `index` current and places the row on it at once; throws std::out_of_range
  // for an index outside the flags.
  void SetChild(int index);
  int CurrentChild() const { return _currentChild; }
  int ChildCount() const;
  engine::ui::ScrollRect* ScrollRect() const { return _scrollRect; }
  bool IsWired() const { return _subscription.has_value(); }

 private:
  float PositionOf(int index) const { return -(static_cast<float>(index) + 0.5f) * cellWidth; }
  int NearestChild() const;
  void PlaceChildren();

  engine::ui::ScrollRect* _scrollRect = nullptr;
  int _currentChild = -1;
  std::optional<uint64_t> _subscription;
};

}  // namespace app
