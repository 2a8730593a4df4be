#pragma once
#include <cstdint>
#include <functional>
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
  // Made again first when they were released (on the calling thread).
  const std::vector<uint8_t>& Pixels() const;
  // Unique for the process lifetime, also across copies (a copy is a new texture).
  uint64_t Id() const { return id_; }
  // A new texture of the same pixels. Pixels never change after construction, so the copy shares
  // them instead of holding a second picture in memory.
  std::shared_ptr<Texture> Copy() const;

  // How to make the same pixels again (a decode of the file they came from). With it, the renderer
  // drops the pixels once it holds its own copy, and they come back only if it needs them again.
  using Remake = std::function<std::shared_ptr<Texture>()>;
  void SetRemake(Remake remake) { remake_ = std::move(remake); }
  // Frees the pixels when they can be made again; false (and kept) otherwise.
  bool ReleasePixels();
  bool PixelsResident() const { return pixels_ != nullptr; }

 private:
  Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> shared, int channels);

  int width_;
  int height_;
  int channels_;
  mutable std::shared_ptr<const std::vector<uint8_t>> pixels_;  // null while released
  Remake remake_;
  uint64_t id_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
