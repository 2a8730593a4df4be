#pragma once

#include <array>

#include "BlockTypes.h"
#include "Image.h"

namespace assetgen {

enum class Face { Top, Side, Bottom };

// Procedural 16 x 16 pixel-art textures for every block, made once from fixed seeds.
class BlockTextures {
 public:
  static constexpr int kSize = 16;

  BlockTextures();

  const Image& Texture(Block block, Face face) const {
    return _faces[static_cast<size_t>(block)][static_cast<size_t>(face)];
  }
  // px, py in 0..15.
  Rgba Sample(Block block, Face face, int px, int py) const { return Texture(block, face).Get(px, py); }

 private:
  void Set(Block block, const Image& top, const Image& side, const Image& bottom);
  void Set(Block block, const Image& all) { Set(block, all, all, all); }

  std::array<std::array<Image, 3>, static_cast<size_t>(Block::Count)> _faces;
};

}  // namespace assetgen
