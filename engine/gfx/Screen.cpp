#include "engine/gfx/Screen.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  float dpi = Screen::kDefaultDpi;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Rect Screen::SafeArea() { return State().safeArea; }
float Screen::Dpi() { return State().dpi; }

void Screen::Set(int width, int height, Rect safeArea, float dpi) {
  State() = ScreenState{width, height, safeArea, dpi};
}

}  // namespace engine
