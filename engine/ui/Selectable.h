#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

// Base of the widgets a user operates (button, toggle, slider): interactable switch, pointer state
// and the colour-tint transition on a target graphic (by default a graphic on the same object).
// A widget is interactable when its own switch is on and every canvas group above allows it; the
// pointer handlers still run when it is not, so subclasses must check IsInteractable().
// Subclasses overriding a handler or LateUpdate call the base to keep the transition right.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  Selectable();

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // The own switch and every canvas group above.
  bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;
  bool IsPointerInside() const { return _pointerInside; }
  bool IsPointerDown() const { return _pointerDown; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  // Applies the tint of the current state; `instant` skips the fade.
  void EvaluateAndTransition(bool instant);

 private:
  bool _interactable = true;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasShownState = false;
  SelectionState _shownState = SelectionState::Normal;
};

}  // namespace engine::ui
