#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// CPU-side pixels, row-major, top row first: RGBA8 with straight (non-premultiplied) alpha, or RGB8
// (three channels) for a picture without transparency, which then costs a quarter less memory.
// Sprites share one texture; the renderer keys its GPU copies by Id().
class Texture {
 public:
  // `rgba` must hold width*height*4 bytes; throws std::invalid_argument otherwise.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  // `channels` is 3 (R,G,B, opaque) or 4 (R,G,B,A); `pixels` must hold width*height*channels bytes.
  Texture(int width, int height, std::vector<uint8_t> pixels, int channels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Channels() const { return channels_; }
  const std::vector<uint8_t>& Pixels() const { return *pixels_; }
  // Unique for the process lifetime, also across copies (a copy is a new texture).
  uint64_t Id() const { return id_; }
  // A new texture of the same pixels. Pixels never change after construction, so the copy shares
  // them instead of holding a second picture in memory.
  std::shared_ptr<Texture> Copy() const;

 private:
  Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> shared, int channels);

  int width_;
  int height_;
  int channels_;
  std::shared_ptr<const std::vector<uint8_t>> pixels_;
  uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
