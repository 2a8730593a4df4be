#include "engine/gfx/Texture.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(width, height, std::move(rgba), 4) {}

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, int channels)
    : Texture(width, height, std::make_shared<const std::vector<uint8_t>>(std::move(pixels)), channels) {}

Texture::Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> shared, int channels)
    : width_(width), height_(height), channels_(channels), pixels_(std::move(shared)), id_(nextTextureId.fetch_add(1)) {
  if (channels != 3 && channels != 4) throw std::invalid_argument("Texture channels must be 3 or 4");
  const size_t needed = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * channels;
  if (width < 0 || height < 0 || pixels_->size() != needed) {
    throw std::invalid_argument("Texture " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                                std::to_string(needed) + " bytes, got " + std::to_string(pixels_->size()));
  }
}

const std::vector<uint8_t>& Texture::Pixels() const {
  if (!pixels_) {
    std::shared_ptr<Texture> again;
    try {
      again = remake_();
    } catch (const std::exception&) {
      again = nullptr;
    }
    if (again && again->width_ == width_ && again->height_ == height_ && again->channels_ == channels_) {
      pixels_ = again->pixels_;
    } else {
      // The source went away or changed: transparent (or black) pixels of the promised size, never
      // a buffer of another size.
      pixels_ = std::make_shared<const std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * channels_, 0);
    }
  }
  return *pixels_;
}

bool Texture::ReleasePixels() {
  if (!remake_) return false;
  pixels_.reset();
  return true;
}

std::shared_ptr<Texture> Texture::Copy() const {
  Pixels();
  auto copy = std::shared_ptr<Texture>(new Texture(width_, height_, pixels_, channels_));
  copy->remake_ = remake_;
  return copy;
}

}  // namespace engine
