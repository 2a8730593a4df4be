#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// CPU-side pixels, RGBA8 with straight (non-premultiplied) alpha, row-major, top row first.
// Sprites share one texture; the renderer keys its GPU copies by Id().
class Texture {
 public:
  // `rgba` must hold width*height*4 bytes; throws std::invalid_argument otherwise.
  Texture(int width, int height, std::vector<uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return *pixels_; }
  // Unique for the process lifetime, also across copies (a copy is a new texture).
  uint64_t Id() const { return id_; }
  // A new texture of the same pixels. Pixels never change after construction, so the copy shares
  // them instead of holding a second picture in memory.
  std::shared_ptr<Texture> Copy() const;

 private:
  Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> shared);

  int width_;
  int height_;
  std::shared_ptr<const std::vector<uint8_t>> pixels_;
  uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
