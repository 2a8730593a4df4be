#include "engine/host/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/host/Application.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

WindowHost::WindowHost(const HostOptions& options) : _options(options), _loop(_clock) {
  // Touches arrive as finger events; the mouse events SDL would make from them are ignored, and
  // the mouse must not make touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  _window = SDL_CreateWindow("Addon Crate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  try {
    _renderer = std::make_unique<SceneRenderer>(std::make_unique<WindowRenderTarget>(_window));
  } catch (...) {
    SDL_DestroyWindow(_window);
    throw;
  }
  _pixelRatio = static_cast<float>(_renderer->Target().Width()) / static_cast<float>(std::max(options.width, 1));
  Rect safe = options.safeArea;
  Screen::Set(_renderer->Target().Width(), _renderer->Target().Height(),
              Rect(safe.x * _pixelRatio, safe.y * _pixelRatio, safe.width * _pixelRatio, safe.height * _pixelRatio),
              Screen::kDefaultDpi * _pixelRatio);
  _loop.processInput = [this] { DispatchPointers(); };
  TweenManager::Attach(_loop);
  _loop.render = [this] {
    if (_minimised) return;
    _renderer->Render();
    _renderer->Present();
  };
  Log::Plain(std::string("Window ") + std::to_string(options.width) + "x" + std::to_string(options.height) +
             ", drawing " + std::to_string(PixelWidth()) + "x" + std::to_string(PixelHeight()) +
             (static_cast<WindowRenderTarget&>(_renderer->Target()).IsSoftware() ? " in software" : " accelerated"));
}

WindowHost::~WindowHost() {
  _renderer.reset();
  if (_window) SDL_DestroyWindow(_window);
}

Vec2 WindowHost::FromWindow(float x, float y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(_window, &w, &h);
  float sx = static_cast<float>(PixelWidth()) / static_cast<float>(std::max(w, 1));
  float sy = static_cast<float>(PixelHeight()) / static_cast<float>(std::max(h, 1));
  return Vec2(x * sx, static_cast<float>(PixelHeight()) - y * sy);
}

Vec2 WindowHost::FromTouch(float x, float y) const {
  return Vec2(x * static_cast<float>(PixelWidth()), (1.0f - y) * static_cast<float>(PixelHeight()));
}

int WindowHost::TouchId(SDL_FingerID finger, bool release) {
  auto it = _fingers.find(finger);
  int id;
  if (it != _fingers.end()) {
    id = it->second;
  } else {
    // The lowest free id, as phones number touches.
    id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](auto& f) { return f.second == id; })) ++id;
    _fingers[finger] = id;
  }
  if (release) _fingers.erase(finger);
  return id;
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Only minimise and restore: SDL also reports hide/show while the window is being created.
    case SDL_WINDOWEVENT_MINIMIZED:
      if (_minimised) break;
      _minimised = true;
      Log::Plain("Window minimised: focus lost, paused");
      ui::EventSystem::Main().CancelAll();
      Scene::Main().BroadcastFocus(false);
      Scene::Main().BroadcastPause(true);
      PreferenceStore::Main().Save();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (!_minimised) break;
      _minimised = false;
      Log::Plain("Window restored: resumed, focused");
      Scene::Main().BroadcastPause(false);
      Scene::Main().BroadcastFocus(true);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      _quit = true;
      break;
    default:
      break;
  }
}

void WindowHost::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: _quit = true; break;
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        _pending.push_back({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up,
                            ui::kMousePointerId,
                            FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        _pending.push_back({PointerEvent::Move, ui::kMousePointerId,
                            FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
      case SDL_FINGERDOWN:
        _pending.push_back({PointerEvent::Down, TouchId(event.tfinger.fingerId, false),
                            FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        _pending.push_back({PointerEvent::Move, TouchId(event.tfinger.fingerId, false),
                            FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERUP:
        _pending.push_back({PointerEvent::Up, TouchId(event.tfinger.fingerId, true),
                            FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      default:
        break;
    }
  }
}

void WindowHost::DispatchPointers() {
  auto& events = ui::EventSystem::Main();
  std::vector<PointerEvent> batch;
  batch.swap(_pending);
  for (const PointerEvent& e : batch) {
    switch (e.kind) {
      case PointerEvent::Down: events.PointerDown(e.pointerId, e.position); break;
      case PointerEvent::Move: events.PointerMove(e.pointerId, e.position); break;
      case PointerEvent::Up: events.PointerUp(e.pointerId, e.position); break;
    }
  }
}

void WindowHost::Run() {
  using namespace std::chrono;
  auto next = steady_clock::now();
  while (!_quit && !Application::QuitRequested()) {
    PollEvents();
    if (_quit) break;
    _loop.Tick();
    // Vsync paces most displays; this keeps to the target rate where it does not (and while
    // minimised, where nothing is presented).
    int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
    if (_minimised) fps = std::min(fps, 10);
    next += microseconds(1000000 / fps);
    auto now = steady_clock::now();
    if (next < now - milliseconds(100)) next = now;  // after a stall, do not race to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace engine
