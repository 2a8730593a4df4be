#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/FramePump.h"

namespace screens_test {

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
bool PumpUntil(engine::FramePump& pump, const std::function<bool()>& done, int limit = 30);

}  // namespace screens_test
