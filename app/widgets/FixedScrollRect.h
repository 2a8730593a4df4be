#pragma once
#include <optional>

#include "app/widgets/ScrollRectWithEvents.h"
#include "engine/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace app {

// Turns the scroll view on its object into a pager: one child of the content is current, and when
// a drag ends the content glides until the chosen child's pivot sits at the view's origin. The
// scroll view's own inertia should be off, so only the glide moves the content after a release.
// A mouse wheel or touchpad moves the content freely; once it has rested for kWheelSettleSeconds
// the content glides to the child nearest to it, or on to the neighbour when the turn was too
// small to leave the starting child behind.
class FixedScrollRect : public engine::Component {
 public:
  float _decelerationRate = 10.0f;
  float _minLerpedMagnitude = 0.25f;
  float _newChildDistanceInPercents = 0.25f;
  static constexpr float kWheelSettleSeconds = 0.15f;

  engine::Event<int> OnCurrentChildChanged;

  int currentChild() const { return _currentChild; }
  bool HasChilds() const;
  int ChildCount() const;
  ScrollRectWithEvents* ScrollRect() const { return _scrollRect; }
  const std::optional<engine::Vec2>& LerpTo() const { return _lerpTo; }
  bool IsDragging() const { return _isDragging; }

  void ToBaseState();
  void SetChild(int index);
  void SetChildWithLerp(int index);
  void SetPreviousChildWithLerp();
  void SetNextChildWithLerp();
  void UpdatePositionOfLerpTo();
  // The content local position at which the child's pivot lies at the view's origin.
  engine::Vec2 GetContentPositionOfLerpTo(int childIndex) const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  // Throws std::out_of_range outside the children (0 is accepted with none).
  void SetCurrentChild(int value);
  void OnBeginDrag();
  void UpdateCurrentChild();
  void OnEndDrag(const engine::ui::PointerEventData& eventData);
  void OnWheel();
  void SettleWheel();
  // The neighbour a movement of the content by `moved` leads to: -1, 0 or 1.
  int DirectionOf(engine::Vec2 moved) const;
  engine::RectTransform* Content() const;
  engine::Vec2 ContentPosition() const;
  void SetContentPosition(engine::Vec2 position);
  float Distance(int childIndex) const;

  std::optional<engine::Vec2> _lerpTo;
  bool _isDragging = false;
  int _currentChild = 0;
  ScrollRectWithEvents* _scrollRect = nullptr;
  bool _dragSubscribed = false;
  bool _wheeling = false;
  float _wheelRest = 0.0f;
  int _wheelStartChild = 0;
  engine::Vec2 _wheelStart;
  engine::GameObject* _subscribedContent = nullptr;
};

}  // namespace app
