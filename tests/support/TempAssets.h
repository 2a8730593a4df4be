#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/content/DecodeWorker.h"
#include "engine/core/Paths.h"
#include "engine/runtime/FramePump.h"

namespace testsupport {

// Shared by the test programs (header only: every test folder is a program of its own).
// A throwaway packaged-assets folder that Paths::AssetsDir points at while it lives.
class TempAssets {
 public:
  TempAssets();
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& Root() const { return _root; }
  // Writes `text` to <root>/<relative>, making the folders.
  void Write(const std::string& relative, std::string_view text) const;
  // A w×h picture; pixel (x, y) is (x*40, y*40, 200, 255 - x) so tests can check the byte order.
  void WritePng(const std::string& key, int width, int height) const;
  void WriteJpeg(const std::string& key, int width, int height) const;

 private:
  std::filesystem::path _root;
  std::filesystem::path _previousAssets;
};

// Runs frames, letting the decode worker finish first, until `done` holds; false after `limit` frames.
inline bool PumpUntil(engine::FramePump& pump, const std::function<bool()>& done, int limit = 30);


namespace detail {

inline SDL_Surface* MakeSurface(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(SDL_GetError());
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = pixels + y * surface->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = 200;
      p[3] = static_cast<uint8_t>(255 - x);
    }
  }
  return surface;
}

}  // namespace detail

inline TempAssets::TempAssets() : _previousAssets(engine::Paths::AssetsDir()) {
  std::random_device rd;
  _root = std::filesystem::temp_directory_path() / ("addoncrate-assets-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(_root);
  engine::Paths::SetAssetsDir(_root);
}

inline TempAssets::~TempAssets() {
  engine::DecodeWorker::Main().Drain();  // nothing may still read the folder
  engine::Paths::SetAssetsDir(_previousAssets);
  std::error_code ec;
  std::filesystem::remove_all(_root, ec);
}

inline void TempAssets::Write(const std::string& relative, std::string_view text) const {
  auto path = _root / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline void TempAssets::WritePng(const std::string& key, int width, int height) const {
  auto path = _root / key;
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = detail::MakeSurface(width, height);
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) throw std::runtime_error(std::string("IMG_SavePNG: ") + IMG_GetError());
}

inline void TempAssets::WriteJpeg(const std::string& key, int width, int height) const {
  auto path = _root / key;
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = detail::MakeSurface(width, height);
  int rc = IMG_SaveJPG(surface, path.c_str(), 90);
  SDL_FreeSurface(surface);
  if (rc != 0) throw std::runtime_error(std::string("IMG_SaveJPG: ") + IMG_GetError());
}

bool PumpUntil(engine::FramePump& pump, const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine::DecodeWorker::Main().Drain();
    pump.Frame();
  }
  return done();
}

}  // namespace testsupport
