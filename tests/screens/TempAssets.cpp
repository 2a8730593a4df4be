/*
 * Points the engine's assets folder at a fresh temporary directory for the lifetime of one object,
 * and fills it with text files and small generated pictures. The constructor saves the old folder
 * before switching. The destructor drains the decode worker, restores the old folder and then
 * deletes the temporary one. PumpUntil steps frames for tests that wait on content loaded this
 * way.
 */
#include "tests/screens/TempAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/content/DecodeWorker.h"
#include "engine/core/Paths.h"

namespace screens_test {

namespace {

SDL_Surface* MakeSurface(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(SDL_GetError());
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are found through pitch, since SDL may pad a row beyond width * 4 bytes.
      uint8_t* p = pixels + y * surface->pitch + x * 4;
      // The cast wraps above 255: x = 6 stores 240, x = 7 gives 280 and stores 24.
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = 200;
      p[3] = static_cast<uint8_t>(255 - x);
    }
  }
  return surface;
}

}  // namespace

TempAssets::TempAssets() : _previousAssets(engine::Paths::AssetsDir()) {
  std::random_device rd;
  _root = std::filesystem::temp_directory_path() / ("addoncrate-content-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(_root);
  engine::Paths::SetAssetsDir(_root);
}

TempAssets::~TempAssets() {
  engine::DecodeWorker::Shared().Drain();  // nothing may still read the folder
  engine::Paths::SetAssetsDir(_previousAssets);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_root, ec);
}

void TempAssets::Write(const std::string& relative, std::string_view text) const {
  auto path = _root / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TempAssets::WritePng(const std::string& key, int width, int height) const {
  auto path = _root / key;
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = MakeSurface(width, height);
  int rc = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is checked, so the throw below cannot leak the surface.
  SDL_FreeSurface(surface);
  if (rc != 0) throw std::runtime_error(std::string("IMG_SavePNG: ") + IMG_GetError());
}

void TempAssets::WriteJpeg(const std::string& key, int width, int height) const {
  auto path = _root / key;
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = MakeSurface(width, height);
  // JPEG is lossy and has no alpha channel, so the pixels read back only approximate the pattern.
  int rc = IMG_SaveJPG(surface, path.c_str(), 90);
  SDL_FreeSurface(surface);
  if (rc != 0) throw std::runtime_error(std::string("IMG_SaveJPG: ") + IMG_GetError());
}

bool PumpUntil(engine::FramePump& pump, const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine::DecodeWorker::Shared().Drain();
    pump.Frame();
  }
  // Checks once more because the last frame may have met the condition; with a limit of 0 this is
  // the sole check.
  return done();
}

}  // namespace screens_test
