#include "engine/render/SubBufferPresenter.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// GLX tokens (GLX 1.3 and GLX_MESA_query_renderer), named as in glxext.h; the GLX headers are not
// included so that nothing here needs X11's.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;
constexpr int kGlxRendererAccelerated = 0x8186;

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
    if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
  return false;
}

}  // namespace

SubBufferPresenter::SubBufferPresenter() {
  // The real GLX entry points of the library SDL loaded for OpenGL on X11: looked up through
  // OpenGL's own GetProcAddress they would be stubs wherever SDL drives EGL instead.
  _library = SDL_LoadObject("libGL.so.1");
  if (!_library) return;
  auto find = [this](const char* name) { return SDL_LoadFunction(_library, name); };
  auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
  _currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
  _currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
  auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
  _queryDrawable = reinterpret_cast<void (*)(void*, unsigned long, int, unsigned int*)>(find("glXQueryDrawable"));
  auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
  auto procAddress = reinterpret_cast<void* (*)(const unsigned char*)>(find("glXGetProcAddressARB"));
  if (!currentContext || !_currentDisplay || !_currentDrawable || !queryContext || !_queryDrawable || !extensions ||
      !procAddress)
    return;
  void* context = currentContext();
  void* display = _currentDisplay();
  if (!context || !display || _currentDrawable() == 0) return;  // SDL draws through EGL or not at all
  int screen = 0;
  queryContext(display, context, kGlxScreen, &screen);
  const char* list = extensions(display, screen);
  if (!HasExtension(list, "GLX_MESA_copy_sub_buffer") || !HasExtension(list, "GLX_MESA_query_renderer")) return;
  auto rendererInteger = reinterpret_cast<int (*)(int, unsigned int*)>(
      procAddress(reinterpret_cast<const unsigned char*>("glXQueryCurrentRendererIntegerMESA")));
  unsigned int accelerated = 1;
  if (!rendererInteger || !rendererInteger(kGlxRendererAccelerated, &accelerated) || accelerated != 0) return;
  _copy = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
      procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (_copy) Log::Plain("Software OpenGL: the window shows the parts of its back buffer that changed");
}

SubBufferPresenter::~SubBufferPresenter() {
  if (_library) SDL_UnloadObject(_library);
}

bool SubBufferPresenter::WindowSize(int& width, int& height) const {
  void* display = _currentDisplay ? _currentDisplay() : nullptr;
  unsigned long drawable = display ? _currentDrawable() : 0;
  if (!display || drawable == 0) return false;
  unsigned int w = 0, h = 0;
  _queryDrawable(display, drawable, kGlxWidth, &w);
  _queryDrawable(display, drawable, kGlxHeight, &h);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return w > 0 && h > 0;
}

void SubBufferPresenter::Show(const std::vector<PixelBox>& boxes, int height) const {
  if (!_copy) return;
  void* display = _currentDisplay();
  unsigned long drawable = _currentDrawable();
  if (!display || drawable == 0) return;
  // GLX counts rows from the bottom of the window.
  for (const PixelBox& box : boxes)
    if (!box.Empty()) _copy(display, drawable, box.x0, height - box.y1, box.x1 - box.x0, box.y1 - box.y0);
}

}  // namespace engine
