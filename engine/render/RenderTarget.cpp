#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/PngWriter.h"
#include "engine/render/SubBufferPresenter.h"

namespace engine {
namespace {

// Surfaces of the two 32-bit layouts the targets use; anything else is converted first.
bool SaveSurface(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) {
  if (!surface) {
    error = "cannot write " + path.string() + ": " + SDL_GetError();
    return false;
  }
  SDL_Surface* converted = nullptr;
  PngWriter::ByteOrder order = PngWriter::ByteOrder::Rgba;
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    order = PngWriter::ByteOrder::Bgra;
  } else if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) {
      error = "cannot write " + path.string() + ": " + SDL_GetError();
      return false;
    }
    surface = converted;
  }
  bool ok = PngWriter::Write(path, static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                             surface->pitch, order, error);
  if (converted) SDL_FreeSurface(converted);
  if (!ok) Log::Error("Cannot write screenshot: " + error);
  return ok;
}

}  // namespace

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height) {
  _width = width;
  _height = height;
  // SDL's software blitters have their fast paths for ARGB8888.
  _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) throw std::runtime_error(std::string("Cannot create the render surface: ") + SDL_GetError());
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) {
    SDL_FreeSurface(_surface);
    throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
  SDL_DestroyRenderer(_renderer);
  SDL_FreeSurface(_surface);
}

SDL_Surface* SoftwareRenderTarget::ReadPixels() {
  return SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
}

bool SoftwareRenderTarget::SavePng(const std::filesystem::path& path, std::string& error) {
  return SaveSurface(_surface, path, error);
}

WindowRenderTarget::WindowRenderTarget(SDL_Window* window) {
  _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!_renderer) {
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!_renderer) throw std::runtime_error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(_renderer, &info) == 0) {
    _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    // SDL's OpenGL renderer has just made its context current.
    if (!_software && info.name && std::string(info.name) == "opengl") {
      _parts = std::make_unique<SubBufferPresenter>();
      if (!_parts->Usable()) _parts.reset();
    }
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  RefreshSize();
}

WindowRenderTarget::~WindowRenderTarget() {
  if (_frame) SDL_DestroyTexture(_frame);
  SDL_DestroyRenderer(_renderer);
}

void WindowRenderTarget::MakeFrame() {
  if (_frame) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(_frame);
    _frame = nullptr;
  }
  if (_parts || !_targets || _width <= 0 || _height <= 0) return;
  _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
  if (_frame && SDL_SetRenderTarget(_renderer, _frame) == 0) {
    // Copied to the window as it is: the frame is opaque, and 1:1.
    SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_frame, SDL_ScaleModeNearest);
    return;
  }
  Log::Warning(std::string("Cannot keep the window's frame in a texture, drawing every frame whole: ") + SDL_GetError());
  if (_frame) SDL_DestroyTexture(_frame);
  _frame = nullptr;
  _targets = false;
}

void WindowRenderTarget::RefreshSize() {
  // The window's own size, not the texture's, which is current while the kept frame is drawn.
  SDL_Texture* current = SDL_GetRenderTarget(_renderer);
  if (current) SDL_SetRenderTarget(_renderer, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  if (current) SDL_SetRenderTarget(_renderer, current);
  if (_frame && w == _width && h == _height) return;
  _width = w;
  _height = h;
  _sizeSettled = false;
  MakeFrame();
}

void WindowRenderTarget::Present(const std::vector<PixelBox>& changed) {
  if (_parts) {
    SDL_RenderFlush(_renderer);
    // The back buffer takes the window's size when it is swapped or the viewport is set. While the
    // server's size differs from the one drawn at, or did at the last present (a resize in flight),
    // a swap presents the frame whatever the back buffer's size, and the next frame is drawn whole.
    int w = 0, h = 0;
    const bool matches = _parts->WindowSize(w, h) && w == _width && h == _height;
    _swapped = !(matches && _sizeSettled);
    _sizeSettled = matches;
    if (_swapped) SDL_RenderPresent(_renderer);
    else _parts->Show(changed, _height);
    return;
  }
  if (!_frame) {
    SDL_RenderPresent(_renderer);
    return;
  }
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
  SDL_RenderPresent(_renderer);
  SDL_SetRenderTarget(_renderer, _frame);
}

SDL_Surface* WindowRenderTarget::ReadPixels() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool WindowRenderTarget::SavePng(const std::filesystem::path& path, std::string& error) {
  SDL_Surface* surface = ReadPixels();
  bool ok = SaveSurface(surface, path, error);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
