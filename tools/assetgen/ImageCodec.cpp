#include "ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// An SDL_RWops that appends everything written to a byte vector.
struct VectorSink {
  std::vector<uint8_t>* bytes;
  size_t position;
};

size_t SinkWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<VectorSink*>(ops->hidden.unknown.data1);
  size_t n = size * count;
  if (sink->position + n > sink->bytes->size()) sink->bytes->resize(sink->position + n);
  std::memcpy(sink->bytes->data() + sink->position, data, n);
  sink->position += n;
  return count;
}

Sint64 SinkSeek(SDL_RWops* ops, Sint64 offset, int whence) {
  auto* sink = static_cast<VectorSink*>(ops->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink->position)
                                                                   : static_cast<Sint64>(sink->bytes->size());
  Sint64 target = base + offset;
  if (target < 0) return -1;
  sink->position = static_cast<size_t>(target);
  return target;
}

Sint64 SinkSize(SDL_RWops* ops) {
  return static_cast<Sint64>(static_cast<VectorSink*>(ops->hidden.unknown.data1)->bytes->size());
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int SinkClose(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::unique_ptr<SDL_Surface, SurfaceDeleter> WrapSurface(const Image& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(image.Pixels().data()), image.Width(), image.Height(), 32, image.Width() * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw std::runtime_error(std::string("cannot wrap picture: ") + SDL_GetError());
  return std::unique_ptr<SDL_Surface, SurfaceDeleter>(surface);
}

template <typename Save>
std::vector<uint8_t> Encode(Save save, const char* what) {
  std::vector<uint8_t> bytes;
  VectorSink sink{&bytes, 0};
  SDL_RWops* ops = SDL_AllocRW();
  if (ops == nullptr) throw std::runtime_error("out of memory");
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->size = SinkSize;
  ops->seek = SinkSeek;
  ops->read = SinkRead;
  ops->write = SinkWrite;
  ops->close = SinkClose;
  ops->hidden.unknown.data1 = &sink;
  if (save(ops) != 0) throw std::runtime_error(std::string("cannot encode ") + what + ": " + SDL_GetError());
  return bytes;
}

}  // namespace

std::vector<uint8_t> ImageCodec::EncodePng(const Image& image) {
  auto surface = WrapSurface(image);
  return Encode([&](SDL_RWops* ops) { return IMG_SavePNG_RW(surface.get(), ops, 1); }, "PNG");
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
  // JPEG has no alpha: flatten onto black so transparent edges do not turn into noise.
  Image opaque(image.Width(), image.Height(), MakeRgba(0x000000));
  opaque.Draw(image, 0, 0);
  auto surface = WrapSurface(opaque);
  return Encode([&](SDL_RWops* ops) { return IMG_SaveJPG_RW(surface.get(), ops, 1, quality); }, "JPEG");
}

}  // namespace assetgen
