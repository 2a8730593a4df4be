#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Runs layout over a subtree: element sizes bottom-up then controllers top-down for widths, then
// the same for heights, on active objects and enabled components only.
class LayoutRebuilder {
 public:
  // Now, under `rect`, whatever ran before (positions of children are current afterwards).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // The rect a rebuild for `rect` starts at: the top-most ancestor reached through parents that
  // carry an enabled layout group (the rect itself when its parent has none).
  static RectTransform& FindLayoutRoot(RectTransform& rect);
  // Rebuilds the layout root of `rect` unless that root was already rebuilt in this frame. Scroll
  // views call it before reading their content's bounds.
  static void EnsureRebuiltThisFrame(RectTransform& rect);
  // The LateUpdate pass: rebuilds the layout root of `rect` once in that pass, even if something
  // rebuilt it earlier in the frame.
  static void RebuildInLateUpdate(RectTransform& rect);
};

}  // namespace engine::ui
