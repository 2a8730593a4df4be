#include "engine/gfx/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/SmallFile.h"

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Texture> ToTexture(SDL_Surface* decoded) {
  // RGBA32 names the byte order R,G,B,A in memory on either endianness.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error(std::string("cannot convert image: ") + SDL_GetError());
  const int w = rgba->w, h = rgba->h;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4u);
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < h; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * w * 4u, src + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(w) * 4u);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

// SDL_image initialises its codecs lazily with unguarded globals; do it once before any worker decodes.
void InitCodecsOnce() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes) {
  InitCodecsOnce();
  if (bytes.empty()) throw std::runtime_error("cannot decode image: no data");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw std::runtime_error(std::string("cannot decode image: ") + SDL_GetError());
  SurfacePtr surface(IMG_Load_RW(rw, 1));
  if (!surface) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
  return ToTexture(surface.get());
}

std::shared_ptr<Texture> DecodeImageFile(const std::filesystem::path& path) {
  // A FIFO here would stall the shared decode worker, and every load queued behind it.
  SmallFile file = ReadSmallFile(path, kMaxImageFileBytes);
  if (file.status == SmallFile::Status::Missing) throw std::runtime_error("cannot read image file " + path.string());
  if (!file.ok()) throw std::runtime_error("cannot read image file " + path.string() + ": it " + file.error);
  std::vector<uint8_t> bytes(file.text.begin(), file.text.end());
  try {
    return DecodeImage(bytes);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

}  // namespace engine
