#pragma once

namespace engine::ui {

// Padding of a layout group, in whole canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

}  // namespace engine::ui
