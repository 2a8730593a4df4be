#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/host/HostOptions.h"
#include "engine/render/SceneRenderer.h"
#include "engine/runtime/FrameLoop.h"

namespace engine {

// The app in a desktop window standing in for the phone: portrait, the canvas drawn at the
// window's pixel size (high-DPI aware), mouse and touch as pointers, close = quit, minimise and
// restore = pause and focus notifications, the real clock at Time::TargetFrameRate (vsync where the
// renderer has it). Every frame is drawn: change tracking would cost more than it saves here.
class WindowHost {
 public:
  // Throws std::runtime_error when the window or its renderer cannot be made.
  explicit WindowHost(const HostOptions& options);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // The window's size in pixels, for Screen (call after construction, before the scene is built).
  int PixelWidth() const { return _renderer->Target().Width(); }
  int PixelHeight() const { return _renderer->Target().Height(); }

  // Frames until the window is closed or Application::Quit.
  void Run();
  void ReleaseRenderer() { _renderer.reset(); }

 private:
  struct PointerEvent {
    enum Kind { Down, Move, Up } kind;
    int pointerId;
    Vec2 position;  // screen pixels, origin bottom-left
  };

  void PollEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void DispatchPointers();
  Vec2 FromWindow(float x, float y) const;   // window coordinates → screen pixels
  Vec2 FromTouch(float x, float y) const;    // normalised touch coordinates → screen pixels
  int TouchId(SDL_FingerID finger, bool release);

  HostOptions _options;
  SDL_Window* _window = nullptr;
  std::unique_ptr<SceneRenderer> _renderer;
  RealClock _clock;
  FrameLoop _loop;
  float _pixelRatio = 1.0f;
  bool _quit = false;
  bool _minimised = false;
  std::vector<PointerEvent> _pending;
  std::map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
