#include "engine/gfx/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/gfx/ImageScaler.h"

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Texture> ToTexture(SDL_Surface* decoded, int maxWidth, int maxHeight) {
  // RGB24 and RGBA32 name byte orders in memory on either endianness: the scaler reads them as they
  // are. Anything else (palettes, grey, 16-bit) is converted first.
  SurfacePtr converted;
  SDL_Surface* surface = decoded;
  int channels = 0;
  if (decoded->format->format == SDL_PIXELFORMAT_RGB24) {
    channels = 3;
  } else if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
    channels = 4;
  } else {
    converted.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(std::string("cannot convert image: ") + SDL_GetError());
    surface = converted.get();
    channels = 4;
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto texture = DownscaleToFit(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch,
                                channels, maxWidth, maxHeight);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return texture;
}

// SDL_image initialises its codecs lazily with unguarded globals; do it once before any worker decodes.
void InitCodecsOnce() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

SurfacePtr Decode(SDL_RWops* rw) {
  InitCodecsOnce();
  SurfacePtr surface(IMG_Load_RW(rw, 1));
  if (!surface) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
  return surface;
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes, int maxWidth, int maxHeight) {
  if (bytes.empty()) throw std::runtime_error("cannot decode image: no data");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw std::runtime_error(std::string("cannot decode image: ") + SDL_GetError());
  return ToTexture(Decode(rw).get(), maxWidth, maxHeight);
}

std::shared_ptr<Texture> DecodeImageFile(const std::filesystem::path& path, int maxWidth, int maxHeight) {
  // Read through SDL's file stream: the encoded bytes are never all in memory at once.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) throw std::runtime_error("cannot read image file " + path.string());
  if (SDL_RWsize(rw) <= 0) {
    SDL_RWclose(rw);
    throw std::runtime_error(path.string() + ": cannot decode image: no data");
  }
  try {
    return ToTexture(Decode(rw).get(), maxWidth, maxHeight);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

}  // namespace engine
