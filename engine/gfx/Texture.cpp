#include "engine/gfx/Texture.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : Texture(width, height, std::make_shared<const std::vector<uint8_t>>(std::move(rgba))) {}

Texture::Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> shared)
    : width_(width), height_(height), pixels_(std::move(shared)), id_(nextTextureId.fetch_add(1)) {
  if (width < 0 || height < 0 ||
      pixels_->size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
    throw std::invalid_argument("Texture " + std::to_string(width) + "x" + std::to_string(height) +
                                " needs " + std::to_string(static_cast<size_t>(width) * height * 4u) +
                                " bytes, got " + std::to_string(pixels_->size()));
  }
}

std::shared_ptr<Texture> Texture::Copy() const {
  return std::shared_ptr<Texture>(new Texture(width_, height_, pixels_));
}

}  // namespace engine
