#include "engine/host/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPolicy.h"
#include "engine/core/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/Texture.h"
#include "engine/host/Application.h"
#include "engine/host/AutomationState.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::vector<WindowPlacement::Area> UsableDisplays() {
  std::vector<WindowPlacement::Area> areas;
  int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

}  // namespace

WindowHost::WindowHost(const HostOptions& options) : _options(options), _loop(_clock) {
  KeepTheHeapTopForFrames();
  // Touches arrive as finger events; the mouse events SDL would make from them are ignored, and
  // the mouse must not make touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  WindowPlacement place = Placement();
  _window = SDL_CreateWindow(ADDONCRATE_NAME, place.x, place.y, place.width, place.height,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  ApplyIcon();
  try {
    _renderer = std::make_unique<SceneRenderer>(std::make_unique<WindowRenderTarget>(_window));
  } catch (...) {
    SDL_DestroyWindow(_window);
    throw;
  }
  // For measuring: every frame drawn whole, as the window did before it drew only what changed.
  if (const char* whole = std::getenv("ADDONCRATE_WHOLE_FRAMES"); whole && *whole && std::string(whole) != "0")
    _renderer->drawWhole = true;
  if (const char* check = std::getenv("ADDONCRATE_CHECK_PARTS"); check && *check && std::string(check) != "0")
    _renderer->checkParts = true;
  SDL_ShowWindow(_window);
  // After showing: on X11 the window's size hints are written anew when it is mapped.
  SDL_SetWindowMinimumSize(_window, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
  UpdateScreen();
  // The window shows the background at once, before the scene is built and its pictures and fonts
  // load; the first frame of the scene follows on the first tick.
  _renderer->Painter().BeginFrame(_renderer->clearColor);
  _renderer->Present();
  Log::Plain("First frame presented");
  _loop.processInput = [this] { _input.Dispatch(); };
  _wakeEvent = SDL_RegisterEvents(1);
  TweenManager::Attach(_loop);
  _loop.render = [this] {
    _frameTimes.BeginDraw();
    if (_minimised) return;
    // A frame that would draw what is already on screen is neither drawn nor presented.
    if (_renderer->RenderIfChanged(_redraw)) {
      _frameTimes.FinishDrawing(_renderer->Target().Renderer());
      _renderer->Present();
      _frameTimes.EndPresent();
      _drewThisTick = true;
      if (!_presented) Log::Plain("First scene frame presented");
      _presented = true;
    }
    _redraw = false;
  };
  const char* driver = SDL_GetCurrentVideoDriver();
  Log::Plain("Window " + std::to_string(place.width) + "x" + std::to_string(place.height) + " on " +
             (driver ? driver : "?") + ", drawing " + std::to_string(PixelWidth()) + "x" + std::to_string(PixelHeight()) +
             (static_cast<WindowRenderTarget&>(_renderer->Target()).IsSoftware() ? " in software" : " accelerated"));
}

WindowHost::~WindowHost() {
  _renderer.reset();
  if (_window) SDL_DestroyWindow(_window);
}

WindowPlacement WindowHost::Placement() const {
  std::vector<WindowPlacement::Area> displays = UsableDisplays();
  WindowPlacement::Area primary = displays.empty() ? WindowPlacement::Area{0, 0, 1024, 768} : displays.front();
  if (_options.sizeGiven) {
    WindowPlacement p{0, 0, _options.width, _options.height};
    p.x = primary.x + (primary.width - p.width) / 2;
    p.y = primary.y + (primary.height - p.height) / 2;
    return p;
  }
  if (auto remembered = WindowPlacement::Remembered(PreferenceStore::Main(), displays)) return *remembered;
  return WindowPlacement::Default(primary);
}

void WindowHost::ApplyIcon() {
  std::filesystem::path file = Paths::IconFile(128);
  if (file.empty()) {
    Log::Plain("No window icon found beside the assets");
    return;
  }
  try {
    // Through the engine's own PNG reader: SDL2_image is not loaded for it before the first frame.
    auto picture = DecodeImageFile(file, 128, 128);
    const auto& pixels = picture->Pixels();
    const bool alpha = picture->Channels() == 4;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), picture->Width(), picture->Height(), alpha ? 32 : 24,
        picture->Width() * picture->Channels(), alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!icon) throw std::runtime_error(SDL_GetError());
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
  } catch (const std::exception& e) {
    Log::Warning("Cannot read the window icon " + file.string() + ": " + e.what());
  }
}

void WindowHost::UpdateScreen() {
  static_cast<WindowRenderTarget&>(_renderer->Target()).RefreshSize();
  int w = 1, h = 1;
  SDL_GetWindowSize(_window, &w, &h);
  int pw = PixelWidth(), ph = PixelHeight();
  _pixelRatio = static_cast<float>(pw) / static_cast<float>(std::max(w, 1));
  Rect safe(0, 0, static_cast<float>(pw), static_cast<float>(ph));
  if (_options.safeAreaGiven) {
    // --safe-area is given for the --size screen; a resized window keeps its proportions.
    float sx = static_cast<float>(pw) / static_cast<float>(std::max(_options.width, 1));
    float sy = static_cast<float>(ph) / static_cast<float>(std::max(_options.height, 1));
    Rect s = _options.safeArea;
    safe = Rect(s.x * sx, s.y * sy, s.width * sx, s.height * sy);
  }
  Screen::Set(pw, ph, safe, Screen::kDefaultDpi * _pixelRatio);
}

void WindowHost::RememberPlacement() {
  // Only a window the user placed: a maximised or minimised one would come back wrong.
  Uint32 flags = SDL_GetWindowFlags(_window);
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  WindowPlacement p;
  SDL_GetWindowPosition(_window, &p.x, &p.y);
  SDL_GetWindowSize(_window, &p.width, &p.height);
  p.Remember(PreferenceStore::Main());
}

WindowInput::Geometry WindowHost::InputGeometry() const {
  WindowInput::Geometry g;
  SDL_GetWindowSize(_window, &g.windowWidth, &g.windowHeight);
  g.pixelWidth = PixelWidth();
  g.pixelHeight = PixelHeight();
  return g;
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  // Exposure, resizing and the like can leave the window without the last frame's pixels.
  _redraw = true;
  switch (event.event) {
    // Only minimise and restore: SDL also reports hide/show while the window is being created.
    case SDL_WINDOWEVENT_MINIMIZED:
      if (_minimised) break;
      _minimised = true;
      Log::Plain("Window minimised: focus lost, paused");
      ui::EventSystem::Main().CancelAll();
      _input.ForgetTouches();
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
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      RememberPlacement();
      break;
    case SDL_WINDOWEVENT_MOVED:
      RememberPlacement();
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
    if (event.type == _wakeEvent) continue;  // only there to end a wait
    switch (event.type) {
      case SDL_QUIT: _quit = true; break;
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      // The kept frame's texture lost its pixels: the next frame is drawn whole.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: _redraw = true; break;
      // Each event with the window's size as it is then: a resize may come first in the batch.
      default: _input.Take(event, InputGeometry()); break;
    }
  }
}

bool WindowHost::WaitForWork(double wakeAt) {
  // Input, posted work (its waker pushes an event) or the moment something asked for.
  double wait = wakeAt - _clock.Now();
  if (wait <= 0.0) return false;
  if (std::isinf(wait)) return SDL_WaitEvent(nullptr) == 1;
  int ms = static_cast<int>(std::ceil(std::min(wait, 3600.0) * 1000.0));
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

std::function<void()> WindowHost::Waker() const {
  Uint32 type = _wakeEvent;
  if (type == static_cast<Uint32>(-1)) return [] {};
  return [type] {
    SDL_Event wake{};
    wake.type = type;
    SDL_PushEvent(&wake);
  };
}

void WindowHost::Run() {
  using namespace std::chrono;
  Scheduler::Main().SetWaker(Waker());
  auto next = steady_clock::now();
  bool rested = false;
  while (!_quit && !Application::QuitRequested()) {
    _frameTimes.BeginTick();
    _drewThisTick = false;
    PollEvents();
    if (_quit) break;
    if (_raiseRequested && _raiseRequested()) {
      if (_minimised) SDL_RestoreWindow(_window);
      SDL_RaiseWindow(_window);
    }
    if (rested) _loop.TickAfterRest();
    else _loop.Tick();
    _frameTimes.EndTick(_drewThisTick);
    // A frame that changed may be part of a movement nobody announced: look again next frame.
    if (_drewThisTick) Scheduler::Main().RequestFrame();
    double wakeAt = Scheduler::Main().TakeNextWake(_clock.Now());
    // Vsync paces most displays; this keeps to the target rate where it does not (and while
    // minimised, where nothing is presented).
    int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
    if (_minimised) fps = std::min(fps, 10);
    next += microseconds(1000000 / fps);
    auto now = steady_clock::now();
    if (next < now - milliseconds(100)) next = now;  // after a stall, do not race to catch up
    double untilNext = duration<double>(next - now).count();
    rested = wakeAt > _clock.Now() + std::max(untilNext, 0.0);
    if (!rested) {
      std::this_thread::sleep_until(next);
      continue;
    }
    // Nothing needs the next frame: sleep until something does. The frame after it steps as one.
    WaitForWork(wakeAt);
    next = steady_clock::now();
  }
  Scheduler::Main().SetWaker(nullptr);
  RememberPlacement();
  const auto screen = AutomationState::Describe()["screen"];
  Log::Plain("Window closed on the " + (screen.is_string() ? screen.get<std::string>() : std::string("unknown")) +
             " screen");
}

}  // namespace engine
