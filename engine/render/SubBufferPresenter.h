#pragma once
#include <vector>

#include "engine/render/FrameDamage.h"

namespace engine {

// Shows parts of the window's back buffer without swapping it, where the platform's OpenGL can
// (GLX with GLX_MESA_copy_sub_buffer: the region is copied to the window, and the back buffer,
// never swapped, keeps every pixel drawn into it). Only on an unaccelerated renderer: there each
// pixel copied costs processor time, and a frame drawn into a kept texture would pay for copying
// the whole texture into the back buffer on every present; a graphics card copies that texture
// for next to nothing and its swap waits for the display's refresh.
class SubBufferPresenter {
 public:
  // Looks at the OpenGL context current on this thread; Usable() is false where it cannot help
  // (no GLX context, no such extension, an accelerated renderer, a failed look-up).
  SubBufferPresenter();
  ~SubBufferPresenter();
  SubBufferPresenter(const SubBufferPresenter&) = delete;
  SubBufferPresenter& operator=(const SubBufferPresenter&) = delete;

  bool Usable() const { return _copy != nullptr; }
  // The window's size as the display server has it now (one round trip); false when unknown.
  bool WindowSize(int& width, int& height) const;
  // Shows `boxes` (pixels, y down) of the back buffer of a window `height` pixels high; the drawing
  // queued for them must have been handed to OpenGL first. The back buffer must have that height:
  // it follows the window's size only when it is swapped or the viewport is set, so a window being
  // resized is presented by a swap instead (see WindowRenderTarget::Present).
  void Show(const std::vector<PixelBox>& boxes, int height) const;

 private:
  void* _library = nullptr;
  void* (*_currentDisplay)() = nullptr;
  unsigned long (*_currentDrawable)() = nullptr;
  void (*_copy)(void*, unsigned long, int, int, int, int) = nullptr;
  void (*_queryDrawable)(void*, unsigned long, int, unsigned int*) = nullptr;
};

}  // namespace engine
